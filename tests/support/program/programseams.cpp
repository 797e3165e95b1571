// The seams wired as the program wires them: storage reaches the user
// through the program's own prompt (whose questions then meet the tests'
// dialog script), and the desktop's opener and file dialogs stand behind the
// fakes a test installs. Linked as an object into the test folders of the
// shell (and into those that check storage's questions as the program puts
// them), so its registration always runs.

#include "support/testregistry.h"

#include "app/dbprompt.h"
#include "platform/desktopurlopener.h"
#include "platform/qtfilechooser.h"

namespace {

void wireProgramSeams()
{
    // They live as long as the process: the test main runs every class
    // after this, and the seams keep plain pointers to them.
    static DBPrompt prompt;
    UserPrompt::install(&prompt);
    static DesktopUrlOpener urlOpener;
    UrlOpener::setDesktopOpener(&urlOpener);
    static QtFileChooser fileChooser;
    FileChooser::setPlatformChooser(&fileChooser);
}

const bool programSeamsWired = kestrune::test::setSeamWiring(&wireProgramSeams);

} // namespace
