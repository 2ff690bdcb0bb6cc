#pragma once

// Action numbers of the Java bridge that the framework and the game send under a name of their own.

/// Mail with recipient, subject and body joined by "|".
constexpr int ACTION_SEND_EMAIL = 2;
/// Text query: the folder of the album named by the payload.
constexpr int ACTION_GET_ALBUM_FOLDER = 5;
/// The splash page has replaced itself by the first page.
constexpr int ACTION_SPLASH_DONE = 14;
/// The menu key or the top page's back key.
constexpr int ACTION_KEY_BACK = 16;
/// An image was just written into the album folder; payload its path.
constexpr int ACTION_ALBUM_ADD_IMAGE = 17;
/// Text query: what the contact mail appends.
constexpr int ACTION_GET_FEEDBACK_TEXT = 18;
/// Text query: the file names of a shared-storage folder, each followed by "|".
constexpr int ACTION_GET_FOLDER_FILES = 28;
/// Sent right after `ACTION_ALBUM_ADD_IMAGE`.
constexpr int ACTION_ALBUM_SAVE_END = 34;
/// Text query: the Java side's temporary folder.
constexpr int ACTION_GET_TEMPORARY_FOLDER = 40;
/// Text query: the system uptime as a decimal text.
constexpr int ACTION_GET_SYSTEM_UPTIME = 80;
/// Show the store account's sign-in button.
constexpr int ACTION_SHOW_SIGN_IN_BUTTON = 115;
/// Hide the store account's sign-in button.
constexpr int ACTION_HIDE_SIGN_IN_BUTTON = 116;
/// Text query: the rating button's settings as JSON ("ifButtShow", "buttCloseCountdown").
constexpr int ACTION_GET_RATE_BUTTON_CONFIG = 148;
/// Request the permissions of the payload (numbers joined by ","); answered by type 6002.
constexpr int ACTION_REQUEST_ANDROID_PERMISSION = 6001;
/// The title page's more button.
constexpr int ACTION_MORE_BUTTON = 7000;
