#pragma once
// The window's action list ActionList1: the one place where a key is declared, with the button
// that gates it and the command it runs. What the window and --help call each action is said in
// keys/KeyWords.h.

#include "buttons.h"

#include <array>
#include <optional>
#include <string_view>

namespace bubble {

// What a button or an action runs.
enum class Command {
    Start,
    Next,
    Stop,
    Auto,
    Pause,
    CopyCode,
    Back,
    CopyTable,
    Open,
    StepOver,
    StepOut,
    RunToCursor,
    ToggleBreakpoint,
    RunToBreakpoint,
    FirstStep,
    NewestStep,
};

struct Action {
    std::string_view name;      // the action's name, as the window names it
    int shortcut;               // key code in the low byte, Ctrl = $4000, Shift = $2000: 116 is F5
    std::optional<Button> gate; // acts only while this button is enabled; none: always, or as
                                // the run control decides (RunControl::Allowed)
    Command command;
};

inline constexpr int kCtrlFlag = 0x4000;
inline constexpr int kShiftFlag = 0x2000;

inline constexpr int kBackspace = 8;
inline constexpr int kPauseKey = 0x13;
inline constexpr int kEndKey = 0x23;
inline constexpr int kHomeKey = 0x24;

inline constexpr std::array<Action, 16> kActions{{
    {"aStart", 116, Button::Start, Command::Start},
    {"aNext", 119, Button::Next, Command::Next},
    {"AStop", 117, Button::Stop, Command::Stop},
    {"aAuto", 118, Button::Auto, Command::Auto},
    {"ACopyCode", kCtrlFlag | 'C', std::nullopt, Command::CopyCode},
    // Back obeys Next's button: it acts in manual running only.
    {"aBack", kBackspace, Button::Next, Command::Back},
    // The run so far as a trace table, whenever there is one to copy.
    {"ACopyTable", kCtrlFlag | 'T', std::nullopt, Command::CopyTable},
    // Opens a program from a file (the window's file dialog), whatever the run is doing.
    {"aOpen", kCtrlFlag | 'O', std::nullopt, Command::Open},
    // Pause's own key: the Pause key, which no debugger gives another meaning.
    {"aPause", kPauseKey, Button::PauseAuto, Command::Pause},
    // Moving through a run: in manual running, or from idle, where they begin a run first
    // (RunControl::Allowed).
    {"aStepOver", 0x79, std::nullopt, Command::StepOver},            // F10
    {"aStepOut", kShiftFlag | 0x77, std::nullopt, Command::StepOut}, // Shift+F8
    {"aRunToCursor", 0x73, std::nullopt, Command::RunToCursor},      // F4
    {"aBreakpoint", kCtrlFlag | 'B', std::nullopt, Command::ToggleBreakpoint},
    {"aRunToBreakpoint", 0x78, std::nullopt, Command::RunToBreakpoint}, // F9
    {"aFirstStep", kCtrlFlag | kHomeKey, std::nullopt, Command::FirstStep},
    {"aNewestStep", kCtrlFlag | kEndKey, std::nullopt, Command::NewestStep},
}};

// The action of this name; nullptr when there is none.
constexpr const Action* FindAction(std::string_view name) {
    for (const Action& a : kActions)
        if (a.name == name)
            return &a;
    return nullptr;
}

} // namespace bubble
