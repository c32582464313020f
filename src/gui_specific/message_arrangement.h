#pragma once

#include <QSize>

class FrameForMessages;
class FrameForProgress;
class FrameHidable;
class ScrollingContent;

// Where the message panel and the progress strip below it stand, and how wide the panel's text
// is, for the shown work panel and the window's room on its screen:
// - beside the work panel, on its right, at the panel's full width where that fits: the
//   window's own layout, unchanged on a large screen;
// - beside it with the width that is left, where that is at least NARROWEST_TEXT_WIDTH
//   characters and the strip's least width, so that a screen as wide as the Steam Deck's needs
//   no horizontal scrolling; the strip's About button goes below its line where the two do not
//   fit side by side;
// - below the work panel, as wide as it, where even that is not left; the window then scrolls
//   vertically.
// The choice is made again on a change of mode or screen, and when the work panel's own size
// changes (the slot table's buttons for older slots shown). It is made from the work panel's own
// size, the message panel's and the strip's heights and the room alone, none of which the
// arrangement changes: a layout request that the arrangement causes can never change its choice.
class MessageArrangement {
public:
    // The narrowest the text is made beside the work panel: what the slot table, with its
    // buttons for older slots, leaves of a 1280-pixel screen in every language (Spanish leaves
    // the least).
    static constexpr int NARROWEST_TEXT_WIDTH = 10;

    // Places the two beside the work panels at the full width.
    MessageArrangement(FrameForMessages& messages, FrameForProgress& progress_strip);

    // Chooses the place and width for this work panel and the content's room, and moves the two
    // there when that differs from where they are; true when they moved.
    bool arrange(const FrameHidable& work_panel, const ScrollingContent& room);

private:
    struct Choice {
        bool below = false;
        // Of the work panel, when below it.
        int column = 0;
        int text_width = 0;
        // The strip's About below its line.
        bool stacked = false;
        bool operator==(const Choice&) const = default;
    };

    // What the choice is made from.
    struct Inputs {
        const FrameHidable* work_panel = nullptr;
        // With the panels' outer spacing; the messages' height with the strip's.
        QSize work_size;
        int messages_height = 0;
        QSize room;
        bool operator==(const Inputs&) const = default;
    };

    void _place(const Choice& choice);

    FrameForMessages& messages;
    FrameForProgress& progress_strip;
    Choice placed;
    Inputs chosen_for;
};
