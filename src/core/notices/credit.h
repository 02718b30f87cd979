#pragma once

class QString;

namespace core {

class Reply;
class ToastCanvas;

/// Says what came of a free reward: `note` with the number `credited` in place of %1, or `messages::noRoom`
/// when none of it fitted below the largest int.
void tellCredited(ToastCanvas &toast, int credited, const QString &note);

/// Says so when the server answers that an increase stopped at the largest int, and dropped what did not fit.
/// Returns whether it did.
bool tellIfDropped(ToastCanvas &toast, const Reply &reply);

/// Adds to `total` what of a free `amount` still fits, tells it, and returns it.
int creditAndTell(ToastCanvas &toast, int &total, int amount, const QString &note);

} // namespace core
