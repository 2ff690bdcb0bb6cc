/*
 * Writes the rating button settings as JSON text by hand: true and 5 give
 * {"ifButtShow":true,"buttCloseCountdown":5}.
 */
#include "java/JavaProtocol.h"

namespace engine {

std::string rateButtonConfigJson(bool show, int countdownSeconds) {
    return std::string("{\"ifButtShow\":") + (show ? "true" : "false") +
           ",\"buttCloseCountdown\":" + std::to_string(countdownSeconds) + "}";
}

}  // namespace engine
