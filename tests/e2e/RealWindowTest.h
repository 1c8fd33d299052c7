#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/RunningGame.h"
#include "e2e/ScriptedGameTest.h"
#include "e2e/ShownLayout.h"
#include "e2e/XWindowDriver.h"
#include "e2e/XvfbServer.h"

// The game in a real X window on an X server of the test's own, driven with real pointer events
// where the game's --layout report says its buttons are, so a new layout moves the clicks too.
// Waits are generous and poll: a loaded machine (or a sanitizer build) draws slowly.
class RealWindowTest : public ScriptedGameTest {
protected:
    static constexpr glm::ivec2 kScreen{1600, 2600};  // room for the tall phone and the tablet
    static constexpr std::chrono::seconds kPatience{90};
    static constexpr const char* kDeclineOffer = "OfferNo";

    void SetUp() override {
        if (!XvfbServer::IsInstalled() || !XWindowDriver::IsInstalled()) {
            // CI's machine is set up by ./scripts/setup, which installs both: there their absence is a fault.
            if (std::getenv("CI") != nullptr) {
                FAIL() << "Xvfb or xdotool is not installed on this CI machine; ./scripts/setup installs xvfb and xdotool";
            }
            GTEST_SKIP() << "Xvfb or xdotool is not installed; ./scripts/setup installs xvfb and xdotool";
        }
        XvfbServer::Started started = XvfbServer::Start(kScreen, m_Scratch.Path());
        ASSERT_TRUE(started.server) << started.error;
        m_Server = std::move(started.server);
        m_Game.SetEnvironment("DISPLAY", m_Server->Display());
        m_Game.SetEnvironment("SDL_VIDEODRIVER", std::nullopt);
    }

    std::filesystem::path LayoutFile() const { return m_Scratch.Path() / "layout.json"; }

    std::vector<std::string> WindowArgs(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args{"--data-dir", DataDir().string(), "--layout", LayoutFile().string(), "--seed", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    // After m_Game.Start(WindowArgs()): finds the window and waits for the game's first screen.
    void AttachWindow(RunningGame& game) {
        m_Window = XWindowDriver::Find(m_Server->Display(), "Spiral Mint", kPatience);
        if (!m_Window) {
            const GameRun run = game.Kill();
            FAIL() << "no game window showed on " << m_Server->Display() << ": " << run.err;
        }
        ASSERT_TRUE(WaitFor([](const ShownLayout& layout) { return layout.ShowsButton("AddCoin"); }, "the HUD"));
    }

    std::optional<ShownLayout> WaitFor(const std::function<bool(const ShownLayout&)>& fits, const std::string& what) {
        std::optional<ShownLayout> layout = ShownLayout::WaitFor(LayoutFile(), fits, kPatience);
        if (!layout) {
            const std::optional<ShownLayout> last = ShownLayout::Read(LayoutFile());
            ADD_FAILURE() << "waited " << kPatience.count() << " s for " << what << "; the game's last report: "
                          << (last ? last->Summary() : "none");
        }
        return layout;
    }

    using Done = std::function<bool(const ShownLayout& layout, int presses)>;

    // Presses the button where the game says it is, whenever it can be pressed and `every` has
    // passed since the last press, until `done` holds. A boost offer that comes up meanwhile is
    // turned down, as a player set on something else would.
    bool PressUntil(const std::string& name, const Done& done, std::chrono::seconds every, const std::string& what) {
        int presses = 0;
        auto lastPress = std::chrono::steady_clock::time_point{};
        return WaitFor(
                   [&](const ShownLayout& layout) {
                       if (done(layout, presses)) {
                           return true;
                       }
                       const auto now = std::chrono::steady_clock::now();
                       if (layout.ShowsButton(kDeclineOffer)) {
                           m_Window->Click(layout.PointOf(*layout.Find(kDeclineOffer)));
                       } else if (layout.ShowsButton(name) && (presses == 0 || now - lastPress > every) &&
                                  m_Window->Click(layout.PointOf(*layout.Find(name)))) {
                           ++presses;
                           lastPress = now;
                       }
                       return false;
                   },
                   what)
            .has_value();
    }

    // Waits until the button can be pressed, then presses it once.
    bool ClickWhenShown(const std::string& name) {
        return PressUntil(
            name, [](const ShownLayout&, int presses) { return presses > 0; }, kPatience, name + " to be pressable");
    }

    // Closes the window as a player does and waits for the game to end.
    GameRun CloseWindow(RunningGame& game) {
        m_Window->RequestClose();
        if (std::optional<GameRun> run = game.WaitFor(kPatience)) {
            return *run;
        }
        ADD_FAILURE() << "the game did not end within " << kPatience.count() << " s of its window's close";
        return game.Kill();
    }

    std::unique_ptr<XvfbServer> m_Server;
    std::optional<XWindowDriver> m_Window;
};
