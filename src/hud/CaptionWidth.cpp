/*
 * Adds up each glyph's aspect ratio times the text area's character height, divided by the
 * viewport's aspect ratio. The running width restarts at each newline, and the result is the
 * widest line.
 */
#include "hud/CaptionWidth.h"

#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>

float CaptionWidth::of(const Ogre::TextAreaOverlayElement& text, const std::string& caption)
{
    const Ogre::FontPtr& font = text.getFont();
    const float aspect = Ogre::OverlayManager::getSingleton().getViewportAspectRatio();
    if (!font || aspect <= 0.0f)
        return 0.0f;
    float widest = 0.0f;
    float width = 0.0f;
    for (const char c : caption)
    {
        if (c == '\n')
        {
            width = 0.0f;
            continue;
        }
        // Going through unsigned char stops bytes above 127 from becoming negative code points.
        const auto code = static_cast<Ogre::Font::CodePoint>(static_cast<unsigned char>(c));
        // A space is measured as wide as '0'.
        const float ratio = c == ' ' ? font->getGlyphAspectRatio('0') : font->getGlyphAspectRatio(code);
        width += ratio * text.getCharHeight() / aspect;
        widest = std::max(widest, width);
    }
    return widest;
}
