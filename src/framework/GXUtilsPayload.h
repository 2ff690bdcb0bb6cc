#pragma once
#include <initializer_list>
#include <string>

// Payload pieces of the platform services, joined exactly as the Java side reads them, and the one-line
// forms of sending and asking.
namespace gxpayload {

/// The text, or "" for null.
std::string text(const char* value);
/// "1" when set, "0" when not.
const char* flag(bool value);
/// The pieces joined by the separator.
std::string join(std::initializer_list<std::string> pieces, const char* separator);
/// printf into a string of whatever length the output has.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// Sends the void action with the payload.
void send(int action, const std::string& payload);
/// The Java side's answer to the text query.
std::string ask(int action, const std::string& payload = "");
/// The answer to the query is exactly `expected` ("Y" for yes, "1" for ready).
bool answers(int action, const char* expected, const std::string& payload = "");

}  // namespace gxpayload
