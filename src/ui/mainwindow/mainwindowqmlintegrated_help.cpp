#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::openCloud()
{
    standIn("openCloud");
}

void MainWindowQMLIntegrated::openInfoKestruneForWeb()
{
    standIn("openInfoKestruneForWeb");
}

void MainWindowQMLIntegrated::openInfoKestruneForMac()
{
    standIn("openInfoKestruneForMac");
}

void MainWindowQMLIntegrated::openInfoKestruneForWindows()
{
    standIn("openInfoKestruneForWindows");
}

void MainWindowQMLIntegrated::openInfoKestruneForIOS()
{
    standIn("openInfoKestruneForIOS");
}

void MainWindowQMLIntegrated::showOnlineManual()
{
    standIn("showOnlineManual");
}

void MainWindowQMLIntegrated::showOnlineSupportSystem()
{
    standIn("showOnlineSupportSystem");
}

void MainWindowQMLIntegrated::openEmailToContactUs()
{
    standIn("openEmailToContactUs");
}

void MainWindowQMLIntegrated::openEmailToRecommendUs()
{
    standIn("openEmailToRecommendUs");
}

void MainWindowQMLIntegrated::printPageSetup()
{
    standIn("printPageSetup");
}

void MainWindowQMLIntegrated::print()
{
    standIn("print");
}

void MainWindowQMLIntegrated::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    Q_UNUSED(printLayout)
    Q_UNUSED(fontSize)
    Q_UNUSED(noteSize)
    Q_UNUSED(noteBlack)
    standIn("printCurrentList");
}

void MainWindowQMLIntegrated::shareCurrentListOnCloud()
{
    standIn("shareCurrentListOnCloud");
}

void MainWindowQMLIntegrated::_shareCurrentListOnCloud()
{
    standIn("_shareCurrentListOnCloud");
}

void MainWindowQMLIntegrated::sendCurrentItemByEmail()
{
    standIn("sendCurrentItemByEmail");
}

void MainWindowQMLIntegrated::checkForUpdate()
{
    standIn("checkForUpdate");
}

void MainWindowQMLIntegrated::showKeyboardShortcuts()
{
    standIn("showKeyboardShortcuts");
}
