/*
 * Runs FcInit on a thread of its own from construction; wait and the destructor both join it.
 */
#include "controlkit/fontconfiguration.h"

#include <fontconfig/fontconfig.h>

FontConfigurationPreload::FontConfigurationPreload()
    : m_reader([] { FcInit(); })
{
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    // A second wait finds the thread already joined and returns at once.
    if (m_reader.joinable())
        m_reader.join();
}
