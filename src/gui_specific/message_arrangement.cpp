#include "gui_specific/message_arrangement.h"

#include <QWidget>
#include <algorithm>

#include "gui_general/frame_hidable.h"
#include "gui_general/grid_placement.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/frame_for_progress.h"
#include "gui_specific/scrolling_content.h"

namespace {

// Beside the work panels, the strip is in the message panel's column, in the row below it.
constexpr int STRIP_ROW_BESIDE = 1;
// Below, they take the two rows under the work panels, which span rows 0 and 1.
constexpr int MESSAGES_ROW_BELOW = 2;
constexpr int STRIP_ROW_BELOW = 3;
// The strip's spacing on either side, as the panels'.
constexpr int STRIP_PADX = 10;

int outer_width(const FrameHidable& panel) {
    return panel.sizeHint().width() + 2 * panel.padx;
}

int outer_height(const FrameHidable& panel) {
    return panel.sizeHint().height() + 2 * panel.pady;
}

} // namespace

MessageArrangement::MessageArrangement(FrameForMessages& messages, FrameForProgress& progress_strip)
    : messages(messages), progress_strip(progress_strip) {
    // Always on the grid, empty or not, so that the window keeps its size when the strip fills.
    _place(
        Choice{.below = false, .column = messages.col, .text_width = FrameForMessages::TEXT_WIDTH});
}

bool MessageArrangement::arrange(const FrameHidable& work_panel, const ScrollingContent& room) {
    const Inputs inputs{.work_panel = &work_panel,
                        .work_size = QSize(outer_width(work_panel), outer_height(work_panel)),
                        // As high as the strip can be, so that stacking it changes nothing here.
                        .messages_height =
                            outer_height(messages) + progress_strip.least_size(true).height(),
                        .room = room.room()};
    // Moving the two makes the content lay itself out again, which brings the window here again:
    // the choice is made only when something it depends on has changed.
    if (inputs == chosen_for) {
        return false;
    }
    chosen_for = inputs;

    const int beside_height = std::max(inputs.work_size.height(), inputs.messages_height);
    const int width_beside =
        room.width_for_height(beside_height) - inputs.work_size.width() - 2 * messages.padx;
    const int text_beside =
        std::min(messages.text_width_within(width_beside), FrameForMessages::TEXT_WIDTH);
    // The strip stands below the panel, as wide: About goes below its line where both do not fit
    // side by side.
    const bool stacked = progress_strip.least_size(false).width() > width_beside;
    Choice choice{
        .below = false, .column = messages.col, .text_width = text_beside, .stacked = stacked};
    if (text_beside < NARROWEST_TEXT_WIDTH ||
        progress_strip.least_size(true).width() > width_beside) {
        // As wide as the work panel above, or the screen where that is narrower.
        const int below_height = inputs.work_size.height() + inputs.messages_height;
        const int width_below =
            std::min(inputs.work_size.width(), room.width_for_height(below_height)) -
            2 * messages.padx;
        choice = Choice{.below = true,
                        .column = work_panel.col,
                        .text_width =
                            std::max(messages.text_width_within(width_below), NARROWEST_TEXT_WIDTH),
                        .stacked = false};
    }
    if (choice == placed) {
        return false;
    }
    _place(choice);
    return true;
}

void MessageArrangement::_place(const Choice& choice) {
    messages.set_text_width(choice.text_width);
    progress_strip.set_stacked(choice.stacked);
    place(&messages, ::Placement{.row = choice.below ? MESSAGES_ROW_BELOW : messages.row,
                                 .column = choice.column,
                                 .sticky = choice.below ? STICKY_NW : messages.sticky,
                                 .padx = messages.padx,
                                 .pady = messages.pady});
    place(&progress_strip, ::Placement{.row = choice.below ? STRIP_ROW_BELOW : STRIP_ROW_BESIDE,
                                       .column = choice.column,
                                       .sticky = STICKY_N | STICKY_E | STICKY_W,
                                       .padx = STRIP_PADX});
    placed = choice;
}
