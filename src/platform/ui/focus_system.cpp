#include "platform/ui/focus_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/scene/node.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"

namespace ff {
namespace {

constexpr std::uint32_t bit(Key k) {
    return 1u << static_cast<int>(k);
}
constexpr std::uint32_t kMoveKeys =
    bit(Key::Left) | bit(Key::Right) | bit(Key::Up) | bit(Key::Down) | bit(Key::Tab);
constexpr std::uint32_t kFocusKeys = kMoveKeys | bit(Key::Enter) | bit(Key::Space);

bool clicks(const Node& n) {
    const Button* b = n.get<Button>();
    return b && b->enabled();
}

bool holdsPresses(const Node& n) {
    for (const auto& c : n.components())
        if (c->enabled() && c->holdsPresses()) return true;
    return false;
}

}  // namespace

bool FocusSystem::scanning() const {
    return forceScanning_ || Prefs::getInt("SwitchScanning") != 0;
}

std::optional<std::size_t> FocusSystem::indexOf(const std::vector<FocusTarget>& targets) const {
    auto it = std::find_if(targets.begin(), targets.end(),
                           [this](const FocusTarget& t) { return t.node == focus_; });
    if (it == targets.end()) return std::nullopt;
    return static_cast<std::size_t>(it - targets.begin());
}

void FocusSystem::focusOn(const FocusTarget& target) {
    const bool changed = target.node != focus_;
    focus_ = target.node;
    target_ = target;
    if (changed) Log::info("Focus: " + focus_->path());
}

void FocusSystem::keepPickUpOrder(std::vector<FocusTarget>& targets) {
    if (!pickUpOrderTaken_) {
        std::vector<FocusTarget> read = targets;
        readingOrder(read);
        pickUpOrder_.clear();
        for (const FocusTarget& t : read) pickUpOrder_.push_back(t.node);
        pickUpOrderTaken_ = true;
    }
    // A place that came later goes after those that were there.
    auto rank = [this](const FocusTarget& t) {
        return std::find(pickUpOrder_.begin(), pickUpOrder_.end(), t.node) - pickUpOrder_.begin();
    };
    std::stable_sort(targets.begin(), targets.end(),
                     [&](const FocusTarget& a, const FocusTarget& b) { return rank(a) < rank(b); });
}

void FocusSystem::keepValid(const std::vector<FocusTarget>& targets) {
    if (returnTo_) {
        auto back = std::find_if(targets.begin(), targets.end(),
                                 [this](const FocusTarget& t) { return t.node == returnTo_; });
        if (back != targets.end()) {
            focusOn(*back);
            returnTo_ = nullptr;
        } else {
            focus_ = nullptr;  // nowhere meanwhile, rather than on a stranger
        }
        return;
    }
    if (auto i = indexOf(targets)) {
        target_ = targets[*i];  // it may have moved
        return;
    }
    // Gone, covered or switched off: the nearest one that is there takes it.
    // A carried item off every target stays where it is.
    const Vec2 from = point();
    const bool had = target_.node || target_.node.gone();  // placed before, maybe deleted since
    focus_ = nullptr;
    resting_ = false;
    if (carried_) {
        freePoint_ = from;
        return;
    }
    // Before the first key the focus stands nowhere; that key places it.
    if (!had || targets.empty()) return;
    focusOn(targets[*nearest(targets, from)]);
}

void FocusSystem::move(const std::vector<FocusTarget>& targets, Vec2 direction) {
    returnTo_ = nullptr;
    resting_ = false;
    if (carried_) {
        // To the nearest place that way, as the focus goes, so that one
        // place leads to its neighbour without passing others; where there
        // is none, a step across the screen.
        if (auto i = nextInDirection(targets, point(), direction)) {
            focusOn(targets[*i]);
            return;
        }
        const float step = kFreeStep * static_cast<float>(Screen::height()) / Screen::kCanvasHeight;
        freePoint_ = Screen::clamp(point() + direction * step);
        focus_ = nullptr;
        return;
    }
    if (!focus_) {
        if (!targets.empty()) focusOn(targets.front());
        return;
    }
    if (auto i = nextInDirection(targets, point(), direction)) focusOn(targets[*i]);
}

void FocusSystem::step(const std::vector<FocusTarget>& targets, int by) {
    returnTo_ = nullptr;
    resting_ = false;
    if (targets.empty()) return;
    const auto n = static_cast<int>(targets.size());
    auto i = indexOf(targets);
    const int next = i ? (static_cast<int>(*i) + by + n) % n : (by > 0 ? 0 : n - 1);
    focusOn(targets[static_cast<std::size_t>(next)]);
}

void FocusSystem::press(InputState& in, bool scan) {
    if (holding_) {
        endHold(in);
        return;
    }
    if (carried_) {
        // The scan would carry the item on: the first press keeps it on the
        // place it has reached, for as long as a hold or a rub takes, and
        // the next lets it go.
        if (scan && focus_ && !resting_) {
            resting_ = true;
            Log::info("Focus rests on " + focus_->path());
            return;
        }
        letGo(in);
        return;
    }
    if (!focus_) return;
    in.pointer = target_.point;
    in.held = true;
    if (clicks(*focus_)) {
        clicking_ = true;
        holding_ = holdsPresses(*focus_);
        return;
    }
    carried_ = focus_;
    pickUpOrderTaken_ = false;
    freePoint_ = target_.point;
    Log::info("Focus picks up " + carried_->path());
}

void FocusSystem::endHold(InputState& in) {
    holding_ = false;
    clicking_ = false;
    in.held = false;
}

void FocusSystem::letGo(InputState& in) {
    in.held = false;
    Node* item = carried_;
    carried_ = nullptr;
    resting_ = false;
    // The focus goes back to the item, which is likely to be used again,
    // as soon as it can be pressed again.
    returnTo_ = item;
}

void FocusSystem::input(Engine& engine) {
    InputState& in = engine.input();
    if (letGoNext_) {
        letGoNext_ = false;
        in.held = false;
    }
    const bool scan = scanning();
    if ((in.keysDown & kFocusKeys) != 0 || scan) shown_ = true;
    if (!shown_) return;

    // Going elsewhere lets a held button go, as a finger moving off it does.
    if (holding_ && (in.keysDown & kMoveKeys) != 0) endHold(in);
    std::vector<FocusTarget> targets = focusTargets(engine, carried_);
    if (carried_) keepPickUpOrder(targets);
    keepValid(targets);

    if (in.keyWentDown(Key::Left)) move(targets, {-1, 0});
    if (in.keyWentDown(Key::Right)) move(targets, {1, 0});
    if (in.keyWentDown(Key::Up)) move(targets, {0, 1});
    if (in.keyWentDown(Key::Down)) move(targets, {0, -1});
    if (in.keyWentDown(Key::Tab)) step(targets, in.keyHeld(Key::Shift) ? -1 : 1);
    if (scan && !resting_ && !holding_) {
        scanTimer_ += engine.clock().unscaledDelta;
        const double pace = Prefs::getInt("ScanStepMs", kDefaultScanStepMs) / 1000.0;
        if (scanTimer_ + 1e-6 >= std::max(pace, 0.2)) {
            scanTimer_ = 0;
            step(targets, 1);
        }
    }

    const bool chose = in.keyWentDown(Key::Enter) || in.keyWentDown(Key::Space);
    if (chose) {
        scanTimer_ = 0;  // the next step comes a whole pace after a choice
        press(in, scan);
    } else if (clicking_ && !holding_ && !in.keyHeld(Key::Enter) && !in.keyHeld(Key::Space)) {
        clicking_ = false;
        in.held = false;
    }
    if (in.cancelThisFrame && carried_) letGo(in);
    if (in.cancelThisFrame && holding_) endHold(in);
    if (carried_) {
        in.pointer = point() + restingCircle(focus_ ? engine.clock().unscaledDelta : -1);
        in.held = true;
    }
}

Vec2 FocusSystem::restingCircle(double delta) {
    if (delta < 0) {
        restTime_ = 0;
        return {0, 0};
    }
    restTime_ += delta;
    const double angle = 2 * std::numbers::pi * restTime_ / kRestRound;
    const float r = kRestCircle * static_cast<float>(Screen::height()) / Screen::kCanvasHeight;
    return Vec2(static_cast<float>(std::cos(angle)) - 1, static_cast<float>(std::sin(angle))) * r;
}

void FocusSystem::animate(Engine& engine) {
    if (!shown_) return;
    if (focus_)
        highlight_.show(engine, target_.point, target_.size, carried_ != nullptr,
                        resting_ || holding_);
    else if (carried_)
        highlight_.show(engine, freePoint_, {}, true);
    else
        highlight_.hide();
}

void FocusSystem::nodeDeactivated(Engine&, Node& node) {
    highlight_.nodeDeactivated(node);
    if (focus_ && focus_->isDescendantOf(&node)) {
        if (holding_) {
            holding_ = clicking_ = false;
            letGoNext_ = true;
        }
        focus_ = nullptr;
    }
    if (returnTo_ && returnTo_->isDescendantOf(&node)) returnTo_ = nullptr;
    if (carried_ && carried_->isDescendantOf(&node)) {
        // Its work is done: the focus waits for a key rather than press a
        // stranger with the key meant to let go.
        carried_ = nullptr;
        focus_ = nullptr;
        target_ = {};
        resting_ = false;
        letGoNext_ = true;
    }
}

}  // namespace ff
