#include "gui_general/grid_placement.h"

#include <QGridLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A widget of a known natural size.
class Block : public QWidget {
public:
    Block(QWidget* parent, QSize size) : QWidget(parent), size(size) {}
    QSize sizeHint() const override { return size; }
    QSize size;
};

Placement at(int row, int column, int sticky = STICKY_NONE, int padx = 0, int pady = 0,
             int ipadx = 0, int ipady = 0) {
    Placement placement;
    placement.row = row;
    placement.column = column;
    placement.sticky = sticky;
    placement.padx = padx;
    placement.pady = pady;
    placement.ipadx = ipadx;
    placement.ipady = ipady;
    return placement;
}

void lay_out(QWidget& parent) {
    parent.resize(parent.sizeHint());
    grid_of(&parent)->activate();
}

struct AlignmentCase {
    const char* name;
    int sticky;
    int ipadx;
    int ipady;
    QRect expected;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << c.name;
}

class GridPlacementAlignment : public ::testing::TestWithParam<AlignmentCase> {};

// Cell (0,0) is 200 x 100, made so by the blocks in its row and column; the widget under test
// is 40 x 20 with outer spacing 5 and 7, so it may take x 5..194 and y 7..92.
TEST_P(GridPlacementAlignment, PlacesTheWidgetInsideItsSpacingAsTheSidesSay) {
    const AlignmentCase& c = GetParam();
    QWidget parent;
    Block wide(&parent, QSize(200, 10));
    Block tall(&parent, QSize(10, 100));
    Block widget(&parent, QSize(40, 20));
    place(&wide, at(1, 0));
    place(&tall, at(0, 1));
    place(&widget, at(0, 0, c.sticky, 5, 7, c.ipadx, c.ipady));
    lay_out(parent);
    EXPECT_EQ(widget.geometry(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sides, GridPlacementAlignment,
    ::testing::Values(
        AlignmentCase{"centred", STICKY_NONE, 0, 0, QRect(80, 40, 40, 20)},
        AlignmentCase{"north-west", STICKY_NW, 0, 0, QRect(5, 7, 40, 20)},
        AlignmentCase{"south-east", STICKY_S | STICKY_E, 0, 0, QRect(155, 73, 40, 20)},
        AlignmentCase{"north", STICKY_N, 0, 0, QRect(80, 7, 40, 20)},
        AlignmentCase{"west", STICKY_W, 0, 0, QRect(5, 40, 40, 20)},
        AlignmentCase{"stretched", STICKY_NSEW, 0, 0, QRect(5, 7, 190, 86)},
        AlignmentCase{"stretched east-west", STICKY_E | STICKY_W, 0, 0, QRect(5, 40, 190, 20)},
        AlignmentCase{"internal spacing", STICKY_NW, 3, 4, QRect(5, 7, 46, 28)}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(GridPlacement, SpacingAddsToThePartentsSize) {
    QWidget parent;
    Block widget(&parent, QSize(40, 20));
    place(&widget, at(0, 0, STICKY_NONE, 5, 7, 3, 4));
    EXPECT_EQ(grid_of(&parent)->sizeHint(), QSize(40 + 2 * 3 + 2 * 5, 20 + 2 * 4 + 2 * 7));
}

TEST(GridPlacement, RowsAndColumnsWithNothingTakeNoRoom) {
    QWidget parent;
    Block first(&parent, QSize(40, 20));
    Block second(&parent, QSize(30, 10));
    place(&first, at(2, 3));
    place(&second, at(50, 60));
    lay_out(parent);
    EXPECT_EQ(grid_of(&parent)->sizeHint(), QSize(70, 30));
    EXPECT_EQ(first.geometry(), QRect(0, 0, 40, 20));
    EXPECT_EQ(second.geometry(), QRect(40, 20, 30, 10));
}

TEST(GridPlacement, UnplaceHidesTheWidgetAndFreesItsRoomPlaceBringsItBack) {
    QWidget parent;
    Block first(&parent, QSize(40, 20));
    Block second(&parent, QSize(30, 10));
    place(&first, at(0, 0));
    place(&second, at(0, 1));
    parent.show();
    lay_out(parent);

    unplace(&first);
    EXPECT_FALSE(is_placed(&first));
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(grid_of(&parent)->sizeHint(), QSize(30, 10));

    place(&first, at(0, 0));
    lay_out(parent);
    EXPECT_TRUE(is_placed(&first));
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.geometry(), QRect(0, 0, 40, 20));
    EXPECT_EQ(second.geometry(), QRect(40, 5, 30, 10)); // centred in the 20 high row
}

TEST(GridPlacement, PlacingAgainMovesTheWidgetInsteadOfAddingIt) {
    QWidget parent;
    Block widget(&parent, QSize(40, 20));
    place(&widget, at(0, 0));
    place(&widget, at(3, 3, STICKY_NONE, 2, 2));
    EXPECT_EQ(grid_of(&parent)->count(), 1);
    EXPECT_EQ(grid_of(&parent)->sizeHint(), QSize(44, 24));
}

TEST(GridPlacement, UnplacingAWidgetThatIsNotPlacedDoesNothing) {
    QWidget parent;
    Block placed_widget(&parent, QSize(40, 20));
    Block other(&parent, QSize(10, 10));
    place(&placed_widget, at(0, 0));
    unplace(&other);
    EXPECT_TRUE(is_placed(&placed_widget));
    EXPECT_EQ(grid_of(&parent)->count(), 1);
    QWidget orphan;
    unplace(&orphan);
    EXPECT_FALSE(is_placed(&orphan));
}

TEST(GridPlacement, TheGridHasNoSpacingOrMarginsOfItsOwn) {
    QWidget parent;
    QGridLayout* grid = grid_of(&parent);
    EXPECT_EQ(grid_of(&parent), grid);
    EXPECT_EQ(grid->horizontalSpacing(), 0);
    EXPECT_EQ(grid->verticalSpacing(), 0);
    EXPECT_EQ(grid->contentsMargins(), QMargins());
}

TEST(GridPlacement, AWidgetWithoutParentIsRefusedWithAClearError) {
    QWidget orphan;
    EXPECT_THROW(place(&orphan, at(0, 0)), std::logic_error);
}

} // namespace

namespace {

TEST(GridPlacement, ASpanningWidgetTakesTheRoomItLacksFromTheLastRowAndColumnOfItsSpan) {
    QWidget parent;
    Block content(&parent, QSize(40, 20));
    Block below(&parent, QSize(30, 10));
    Block tall(&parent, QSize(5, 100));
    Block wide(&parent, QSize(90, 5));
    place(&content, at(0, 0));
    place(&below, at(1, 0, STICKY_NW));
    Placement down = at(0, 10);
    down.rowspan = 11;
    place(&tall, down);
    Placement across = at(10, 0);
    across.columnspan = 11;
    place(&wide, across);
    lay_out(parent);
    // The tall block spans row 10 too, which takes the 70 pixels rows 0 and 1 do not cover.
    EXPECT_EQ(parent.size(), QSize(90, 100));
    EXPECT_EQ(wide.geometry().top(), 30 + (70 - 5) / 2);
    // Rows 0 and 1 and column 0 keep the size of their content.
    EXPECT_EQ(content.geometry(), QRect(0, 0, 40, 20));
    EXPECT_EQ(below.geometry(), QRect(0, 20, 30, 10));
}

} // namespace
