#include "batch/session.h"

#include "core/c_format.h"

namespace kalmerostin::batch {

namespace {

// Nine significant digits give back every float.
std::string real(float v) { return formatSignificant(v, 9); }

}  // namespace

Session::Session(const ScreenMode& mode, std::ostream& trace, bool draw)
    : window_(mode, trace, draw), commands_(window_, members_, state_) {
    state_.rect = plotRect(mode);
    // The dialog writes its members to the controls once as it opens: the
    // edits come to show 0 and the range labels lose their template texts.
    window_.setReporting(false);
    commands_.updateData(false);
    window_.setReporting(true);
}

void Session::perform(const Action& action) {
    switch (action.kind) {
        case ActionKind::Function: window_.chooseFunction(action.item); break;
        case ActionKind::Start: window_.typeInto(EditId::Start, action.text); break;
        case ActionKind::End: window_.typeInto(EditId::End, action.text); break;
        case ActionKind::Precision: window_.typeInto(EditId::Precision, action.text); break;
        case ActionKind::Auto: window_.tickAuto(action.on); break;
        case ActionKind::Apply: commands_.onApply(); break;
        case ActionKind::Compute: commands_.onCompute(); break;
        case ActionKind::State: {
            const SolverState& s = state_;
            window_.event({"state", std::to_string(s.nextRow), std::to_string(static_cast<int>(s.plotState)),
                           std::to_string(static_cast<int>(s.functionChange)), std::to_string(s.currentFunction),
                           std::to_string(s.lastFunction), real(s.bracketStart), real(s.bracketEnd),
                           real(s.appliedStart), real(s.appliedEnd), real(s.appliedPrecision), real(s.estimate)});
            break;
        }
    }
}

}  // namespace kalmerostin::batch
