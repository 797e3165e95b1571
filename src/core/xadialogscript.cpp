/*
 * Keeps one process-wide callable that answers questions in place of a dialog; a later install()
 * replaces the earlier one.
 */
#include "core/xadialogscript.h"

namespace {
XADialogScript::Answerer &installed()
{
    static XADialogScript::Answerer answerer;
    return answerer;
}
}

void XADialogScript::install(Answerer answerer)
{
    installed() = std::move(answerer);
}

void XADialogScript::uninstall()
{
    installed() = nullptr;
}

bool XADialogScript::isInstalled()
{
    return bool(installed());
}

std::optional<XADialogScript::Answer> XADialogScript::answer(const Question &question)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!installed())
        return std::nullopt;
    return installed()(question);
}
