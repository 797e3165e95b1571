#pragma once

#include "core/urlopener.h"

#include <QList>

// Records every URL instead of handing it to the desktop, and answers as
// told. Installs itself as the process's opener for its lifetime.
class FakeUrlOpener : public UrlOpener
{
public:
    explicit FakeUrlOpener(bool answer = true);
    ~FakeUrlOpener() override;

    [[nodiscard]] bool openUrl(const QUrl &url) override;

    QList<QUrl> openedUrls() const { return m_opened; }

private:
    QList<QUrl> m_opened;
    bool m_answer = true;
};
