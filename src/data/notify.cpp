/*
 * Holds one program-wide handler that setting, testing and sending share, created on first use so
 * calls during static initialization also work.
 */
#include "data/notify.h"

#include <utility>

namespace {

notifyHandler& installedHandler() {
    static notifyHandler handler;
    return handler;
}

}  // namespace

void notify(notifyKind kind, const std::string& text) {
    if (installedHandler()) installedHandler()(kind, text);
}

void setNotifyHandler(notifyHandler h) {
    installedHandler() = std::move(h);
}

bool notifyHandlerInstalled() {
    return static_cast<bool>(installedHandler());
}
