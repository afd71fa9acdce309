#pragma once

// Who is in which room, as the automatic conversations follow it. The conversation launcher
// implements it; until it exists, current() is none and room changes are not counted.
class RoomOccupancy
{
public:
    static RoomOccupancy* current() { return sCurrent; }

    // A survivor left leftRoom (-1 for none) for enteredRoom; the new count of enteredRoom.
    virtual int occupancyChanged(int leftRoom, int enteredRoom) = 0;

protected:
    RoomOccupancy() { sCurrent = this; }
    virtual ~RoomOccupancy()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static RoomOccupancy* sCurrent = nullptr;
};
