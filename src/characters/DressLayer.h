#pragma once
#include <map>
#include <string>

#include "app/PBase.h"
#include "characters/ModelType.h"

class Model;
class ScrollDoubleLayer;

/// The picker a dress-up page shows, by the character it dresses.
enum eDressMode : int {
    /// The heroine's six categories.
    kDressModeMirra = 0,
    /// A female guest's five categories.
    kDressModeFemaleGuest = 1,
    /// A male guest's four categories; also every value not listed here.
    kDressModeMaleGuest = 2,
    /// A female guest's five categories after a cancel category that takes the dress off.
    kDressModeFemaleGuestCancel = 3,
};

/// The base of dress-up pages: one character to dress (the dress target), a two-level picker docked at the
/// right edge whose items dress it by tap or by a drop on the character, a reward for each change (voice,
/// particles, reaction), the three-star bar counting the dressed categories, and the finale the Next button
/// starts: the dress saved, the page locked, the scene darkened around a spotlight, two spectators walking in
/// to react to the outfit, then the stars dialog and the way back to the restaurant.
///
/// A subclass calls `PBase::init`, then in its `initSceneJson` builds the page layout, stores `initModel`'s
/// result in `model`, calls `initScrollMenu` and fills `spectators` (at least two besides the dress target);
/// on entry it reveals the target and slides the picker in. Main thread only.
class DressLayer : public PBase {
public:
    /// Game number the finale's stars dialog returns to.
    static constexpr GameNumber kReturnPage = GAME_RESTAURANT;
    /// Tag of the finale's delayed start on the page.
    static constexpr int kTagFinaleStart = 7112;

    DressLayer();
    ~DressLayer() override;

    // ---- set-up ----

    /// The dress target of the number at the layout node "model" (hidden), dressed from its dress file, its
    /// animation lists and remark voice set; a male guest stands 40 higher. Null for a number without a name,
    /// a missing "model" node or a character that cannot be built. Not entered in `spectators`.
    Model* initModel(int number, ModelType type);
    /// Replaces the picker by a new one for the mode (docked right) with the mode's categories and callbacks.
    void initScrollMenu(eDressMode mode);
    /// Marks in the picker each category's item the target wears now (guest modes only).
    void refreshScrollSelectState();

    // ---- dressing ----

    /// Applies the item (0 takes a category off) unless the target wears it already and the category was the
    /// last one changed; rewards an item above 0, shows Next and lights the star bar by the dressed categories.
    void changeDressup(std::string category, int item);
    /// The change reward (at most once a second per category unless forced): voice, particles, sound and a
    /// reaction; the category counts as dressed.
    void playParticle(const std::string& category, bool force);
    /// The heroine's reaction to a change of the category.
    void playMirraDressupAnimation(const std::string& category);
    /// Any other character's reaction to a change (the category is not used).
    void playGuestDressupAnimation(const std::string& category);
    /// The picker's item tap: the tapped item when it is now selected, else item 0 of its category.
    void dressItemClicked(engine::Node* item, GXTouchEvent* event);
    /// The picker's drag end: a drop on the target flies the copy to the category's place and applies the
    /// item; elsewhere the copy returns in 0.3 s and nothing changes.
    void dressItemDragEnd(engine::Node* item, GXTouchEvent* event);
    /// Mode 3's category tap: the cancel category shows Next and resets the target; others open as usual.
    void dressCategoryTansyClicked(engine::Node* icon, GXTouchEvent* event);
    /// The number of stars the dressed categories earn: 3 above five, 2 from three, else 1.
    int getDressStars() const;

    // ---- finale ----

    /// Saves the dress, locks the page, darkens around the spotlight, and 1.5 s later starts the spectators.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// The spectator's reaction and voice line for the rating.
    void playNPCRemarkAnimation(Model* spectator, int stars);
    /// The dress target's reaction (the rating is not used).
    void playActorRemarkAnimation(Model* target, int stars);

    // ---- for subclasses ----

    /// The page base's, then the ad banner hidden again while a shoe or sock category is open.
    void onSnapshotClosed() override;
    /// After the delay the target fades in with sparkles and the picker slides in; the first time the item
    /// list also shows that it scrolls and `showModelChangeUI` runs. Animations and taps on.
    void displayCurrentModel(float delay);
    /// The target's remark voice, unless the finale has begun.
    void noOperationCallback();
    /// Nothing.
    void setIdleParticleVisible(bool visible);
    /// Nothing; a hook run on the first `displayCurrentModel`.
    virtual void showModelChangeUI();

    /// The remark voice key of a model name.
    static std::string remarkVoiceKey(const std::string& modelName);

protected:
    /// The Next button was pressed; idle voices stop.
    bool finished = false;
    eDressMode dressMode = kDressModeMirra;
    /// The current picker, a child of the page.
    ScrollDoubleLayer* picker = nullptr;
    /// The dress target, stored by the subclass.
    Model* model = nullptr;
    /// `displayCurrentModel` has not yet run its first-time extras.
    bool firstShow = true;
    /// Categories that received the change reward, value 1.
    std::map<std::string, int> dressedCategories;
    /// Spectators by model name, filled by the subclass.
    std::map<std::string, Model*> spectators;

private:
    /// The dress target's model name; "" without one.
    std::string targetName() const;
    /// World point of the category's drop place on the target's skeleton.
    engine::Vec2 dropPointInWorld(const std::string& category) const;
    /// The dress particles: a sparkle along the first curve of the path file, then two bursts at the point.
    void playDressParticles(const engine::Vec2& world);
    /// Plays the particle on the page at z 200 at the world point; nothing when it cannot be loaded.
    void playParticleAt(const char* file, const engine::Vec2& world);
    /// Draws the darkening texture with the spotlight's hole and fades it and the light in.
    void darkenAroundSpotlight();
    /// The spectators walk in, react and open the stars dialog.
    void runFinale();
    /// The walk-in and reactions of spectator 1 or 2.
    void walkInSpectator(Model* spectator, int index, int stars);
    /// The stars dialog; its close leaves for the restaurant with the rating handed over.
    void showFinaleStars(int stars);
};
