/*
 * Maps lower-cased class names to factories for the test main to walk, and holds one optional
 * wiring function, null until set.
 */
#include "support/testregistry.h"

#include <map>
#include <string>

namespace kestrune::test {

std::map<std::string, TestFactory> &registry()
{
    // Created on first use, so registrations from other files' static initialisers can come first.
    static std::map<std::string, TestFactory> tests;
    return tests;
}

bool registerTest(const char *className, TestFactory factory)
{
    std::string key(className);
    for (char &c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    registry()[key] = factory;
    return true;
}

namespace {
SeamWiring &wiringSlot()
{
    static SeamWiring wiring = nullptr;
    return wiring;
}
} // namespace

bool setSeamWiring(SeamWiring wiring)
{
    wiringSlot() = wiring;
    return true;
}

SeamWiring seamWiring()
{
    return wiringSlot();
}

} // namespace kestrune::test
