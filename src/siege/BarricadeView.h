#pragma once

class Barricade;

// What a barricade tells whoever shows it: the building map of hud/ implements it for the
// doors' markers, so that barricades never touch an overlay.
class BarricadeView
{
public:
    virtual ~BarricadeView() = default;

    // The pile took its first item or gave up its last (Barricade::isEmpty tells which).
    virtual void pileChanged(const Barricade& barricade) = 0;
};
