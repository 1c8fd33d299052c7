/*
 * Turns the lifecycle calls a component receives into lines of text in one list, so a test can
 * check their order across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace TestSupport {

// A component that writes "<label>.<Hook>" to a shared journal for every lifecycle hook it hears.
class HookRecorder : public Platform::Component {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label) : m_Journal(journal), m_Label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { m_Journal.push_back(m_Label + "." + hook); }

    // Held by reference, so recorders share one list in call order; the list must outlive the
    // component, whose OnDestroy still writes to it.
    std::vector<std::string>& m_Journal;
    std::string m_Label;
};

}  // namespace TestSupport
