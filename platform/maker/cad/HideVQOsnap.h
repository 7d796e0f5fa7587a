#pragma once
// CHideVQOsnap: object snap is off while it lives (OSMODE 0), and as it was afterwards.

class CHideVQOsnap
{
public:
    CHideVQOsnap();
    ~CHideVQOsnap();
    CHideVQOsnap(const CHideVQOsnap&) = delete;
    CHideVQOsnap& operator=(const CHideVQOsnap&) = delete;

private:
    short m_previous = 0;
    bool m_saved = false;
};
