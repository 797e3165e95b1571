#pragma once

#include <QObject>

namespace kestrune::test {

using TestFactory = QObject *(*)();

// Adds a test class to the folder's executable; the key is the class name
// in lower case, which is also the name of its file and of its CTest entry.
bool registerTest(const char *className, TestFactory factory);

// What the test main calls once the application object exists, before the
// first test class: the program's own prompt and desktop seams. Only test
// folders that link the shell set it (support/programseams.cpp), so a test
// of storage or the models never links the shell to get its main().
using SeamWiring = void (*)();
bool setSeamWiring(SeamWiring wiring);
SeamWiring seamWiring();

} // namespace kestrune::test

// Place once after a test class definition in its .cpp file.
#define KESTRUNE_TEST(Class) \
    namespace { \
    const bool kestruneRegistered_##Class = ::kestrune::test::registerTest( \
        #Class, []() -> QObject * { return new Class; }); \
    }
