/*
 * Keeps the chain of live application objects, the process-wide system language and the functions
 * to run on a trip to the background. Registered applications are linked through previous_ with
 * currentApplication as the head, so destroying the newest one makes the one before it current
 * again. enterBackground and enterForeground call the virtual hook first and then tell the rest of
 * the engine, through the handler list or a custom event.
 */
#include "engine/Application.h"

#include <atomic>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;
std::vector<std::function<void()>>& backgroundHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}
constexpr LanguageType kDefaultSystemLanguage = LanguageType::CHINESE;
std::atomic<int> systemLanguage{static_cast<int>(kDefaultSystemLanguage)};

// Indexed by the LanguageType value, so the order must match the enum: KOREAN is 8 and entry 8 is
// "ko". getCurrentLanguageCode answers "en" for a value outside the table.
const char* const kLanguageCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru",
                                      "ko", "ja", "hu", "pt", "ar", "nb", "pl"};

}  // namespace

Application::Application() : previous_(currentApplication), registered_(true) { currentApplication = this; }

Application::Application(Unregistered) : previous_(nullptr), registered_(false) {}

Application::~Application() {
    if (!registered_) return;
    // Unlink this one wherever it sits in the chain, so no later application's link points at it.
    for (Application** link = &currentApplication; *link; link = &(*link)->previous_) {
        if (*link == this) {
            *link = previous_;
            return;
        }
    }
}

Application* Application::getInstance() {
    static Application fallback{Unregistered{}};
    return currentApplication ? currentApplication : &fallback;
}

LanguageType Application::getCurrentLanguage() const { return static_cast<LanguageType>(systemLanguage.load()); }

std::string Application::getCurrentLanguageCode() const {
    const int index = systemLanguage.load();
    return index >= 0 && index < static_cast<int>(sizeof kLanguageCodes / sizeof *kLanguageCodes)
               ? kLanguageCodes[index]
               : "en";
}

void Application::setSystemLanguage(LanguageType language) { systemLanguage = static_cast<int>(language); }

void Application::setAnimationInterval(float seconds) { Director::getInstance()->setAnimationInterval(seconds); }

void Application::enterBackground() {
    applicationDidEnterBackground();
    runBackgroundHandlers();
}

void Application::addBackgroundHandler(std::function<void()> handler) {
    backgroundHandlers().push_back(std::move(handler));
}

void Application::runBackgroundHandlers() {
    // Walks the live vector, so a handler must not add or remove handlers while it runs.
    for (const auto& handler : backgroundHandlers()) handler();
}

void Application::removeBackgroundHandlers() { backgroundHandlers().clear(); }

void Application::resetForTesting() {
    // An application still alive at this point finds an empty chain in its destructor and unlinks
    // nothing.
    currentApplication = nullptr;
    removeBackgroundHandlers();
    setSystemLanguage(kDefaultSystemLanguage);
}

void Application::enterForeground() {
    applicationWillEnterForeground();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_come_to_foreground");
}

}  // namespace engine
