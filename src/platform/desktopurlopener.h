#pragma once

#include "core/urlopener.h"

// The Linux desktop's opener: the desktop services, which ask xdg-open.
class DesktopUrlOpener : public UrlOpener
{
public:
    [[nodiscard]] bool openUrl(const QUrl &url) override;
};
