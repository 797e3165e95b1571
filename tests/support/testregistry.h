#pragma once

#include <QObject>

namespace kestrune::test {

using TestFactory = QObject *(*)();

// Adds a test class to the folder's executable; the key is the class name
// in lower case, which is also the name of its file and of its CTest entry.
bool registerTest(const char *className, TestFactory factory);

} // namespace kestrune::test

// Place once after a test class definition in its .cpp file.
#define KESTRUNE_TEST(Class)                                                       \
    namespace {                                                                    \
    const bool kestruneRegistered_##Class = ::kestrune::test::registerTest(        \
        #Class, []() -> QObject * { return new Class; });                          \
    }
