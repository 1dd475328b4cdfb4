// An editor with a new personality in the band 150 - 174.
#pragma once

#include "editor/editor.h"
#include "platform/files.h"
#include "support/samples.h"
#include "support/screen_fixture.h"

namespace editor {

class EditorFixture : public support::ScreenFixture {
protected:
    EditorFixture() { personality = support::new_personality(); }

    std::filesystem::path set_file(const std::string& name) const {
        return sandbox.start / "QV/POOL" / (name + ".QFQ");
    }
    void put_set(const std::string& name, const model::FrequencySetFile& set) const {
        support::put_file(set_file(name), platform::bytes_of(set));
    }

    Editor editor{"Z:\\Q740.EXE"};
    model::Personality& personality = editor.personality;
};

}  // namespace editor
