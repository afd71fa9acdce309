#pragma once

#include <iostream>
#include <streambuf>

// The game's trace goes to standard output: while this lives it goes to standard error or
// nowhere, so that standard output carries a report alone.
class TraceRedirect
{
public:
    explicit TraceRedirect(bool shown) : mSaved(std::cout.rdbuf(shown ? std::cerr.rdbuf() : &mDiscard)) {}
    ~TraceRedirect() { std::cout.rdbuf(mSaved); }
    TraceRedirect(const TraceRedirect&) = delete;
    TraceRedirect& operator=(const TraceRedirect&) = delete;
    std::streambuf* report() const { return mSaved; }

private:
    // Swallows what it is given.
    class Discard : public std::streambuf
    {
    protected:
        int overflow(int character) override { return traits_type::not_eof(character); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };

    Discard mDiscard;
    std::streambuf* mSaved;
};
