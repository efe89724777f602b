// One-way messages from the data layer to the user, shown by whatever handler is installed.
#pragma once

#include <functional>
#include <string>

enum class notifyKind { information, error, warning };

using notifyHandler = std::function<void(notifyKind, const std::string&)>;

// Tells the user `text`; without an installed handler the message goes nowhere.
void notify(notifyKind kind, const std::string& text);

// Installs the handler that shows every later message (an empty handler drops them).
void setNotifyHandler(notifyHandler h);

// True while a handler is installed (a message now reaches the user).
bool notifyHandlerInstalled();
