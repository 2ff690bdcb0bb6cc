#pragma once
#include <functional>
#include <string>

namespace engine {

/// Languages in the engine's numbering.
enum class LanguageType {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    ITALIAN = 3,
    GERMAN = 4,
    SPANISH = 5,
    DUTCH = 6,
    RUSSIAN = 7,
    KOREAN = 8,
    JAPANESE = 9,
    HUNGARIAN = 10,
    PORTUGUESE = 11,
    ARABIC = 12,
    NORWEGIAN = 13,
    POLISH = 14,
};

/// The application delegate: the game derives from it and the platform calls its hooks. Exactly one
/// application exists at a time; without a game's delegate a plain one answers the platform queries.
class Application {
public:
    Application();
    virtual ~Application();

    /// The current application (never null).
    static Application* getInstance();

    /// Asks for the GL context bits; called before the surface exists.
    virtual void initGLContextAttrs() {}
    /// The GL surface exists; the game starts. False ends the application.
    virtual bool applicationDidFinishLaunching() { return true; }
    /// The application went to the background.
    virtual void applicationDidEnterBackground() {}
    /// The application is coming back to the foreground.
    virtual void applicationWillEnterForeground() {}

    /// The system language in the engine's numbering (a platform setting; tests set it).
    LanguageType getCurrentLanguage() const;
    /// Two-letter code of the system language, for example "zh".
    std::string getCurrentLanguageCode() const;
    /// Sets the system language the platform reports.
    static void setSystemLanguage(LanguageType language);
    void setAnimationInterval(float seconds);

    /// Platform side of the lifecycle. Going to the background calls the hook, then the background handlers
    /// (stores flush there); the way back calls the hook, then dispatches "event_come_to_foreground".
    void enterBackground();
    void enterForeground();
    /// Registers a function run on every trip to the background and at exit, after the hook.
    static void addBackgroundHandler(std::function<void()> handler);
    /// Runs the background handlers (the engine shutdown calls it).
    static void runBackgroundHandlers();
    /// Forgets every background handler (the engine shutdown; the start-up adds them).
    static void removeBackgroundHandlers();
    /// Back to a fresh process: no current application, no background handlers, the system language Chinese.
    /// The engine's reset for tests calls it.
    static void resetForTesting();

private:
    struct Unregistered {};
    /// The stand-in used while no game's application exists; it never becomes the current one.
    explicit Application(Unregistered);

    Application* previous_;
    bool registered_;
};

}  // namespace engine
