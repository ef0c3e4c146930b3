#pragma once
// The machine's font configuration, read ahead on a thread of its own.

#include <thread>

// Reading the font configuration is the longest single step of the game's start: the first font
// lookup parses every file of it. Begun before the application is made, it runs beside the
// connection to the display and the loading of the platform, which need no fonts.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Returns once the configuration is read. Call it before the first font is looked up:
    // a lookup meanwhile would read the whole configuration a second time.
    void wait();

private:
    std::thread m_reader;
};
