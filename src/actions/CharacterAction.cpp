#include "actions/CharacterAction.h"

void CharacterAction::cancel()
{
    mFinished = true;
}
