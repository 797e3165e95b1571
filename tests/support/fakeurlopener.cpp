/*
 * Becomes the process's URL opener on construction, logs each URL and returns one fixed answer.
 */
#include "support/fakeurlopener.h"

FakeUrlOpener::FakeUrlOpener(bool answer)
    : m_answer(answer)
{
    UrlOpener::setInstance(this);
}

FakeUrlOpener::~FakeUrlOpener()
{
    // Clears the opener only if no other has replaced this one.
    if (UrlOpener::instance() == this)
        UrlOpener::setInstance(nullptr);
}

bool FakeUrlOpener::openUrl(const QUrl &url)
{
    m_opened << url;
    return m_answer;
}
