/*
 * Drives the controls with setter calls and mouse events, and judges them by their getters, their
 * signals and the pixels they paint. The positions used depend on how the controls are drawn:
 * 16-pixel rows in the list, a triangle within the button's rectangle, a 2-pixel edge around the
 * gauge's bar. A change of layout therefore needs new numbers here.
 */
#include "controls/Picklist.h"
#include "controls/arrowbtn.h"
#include "setup/Percent.h"
#include "tests/support/User.h"

#include <QSignalSpy>

namespace {

// Stops are taken from the left until one is bad, and those already taken stay. A trailing
// semicolon begins an empty stop, hence the message that quotes nothing; a leading one is quoted
// as part of the first stop.
TEST(PickList, KeepsTheTabStopsUpToABadOne)
{
    for (const auto& [text, kept, error] : {std::tuple("06;37", "06;37", ""),
                                            {"", "", ""},
                                            {"6;37;", "6;37", " is an invalid tab stop"},
                                            {"6;3x;9", "6", "3x is an invalid tab stop"},
                                            {";6;7", "", ";6 is an invalid tab stop"}}) {
        TPickList list;
        std::string message;
        try {
            list.SetTabStops(text);
        } catch (const std::invalid_argument& failure) {
            message = failure.what();
        }
        EXPECT_EQ(message, error);
        EXPECT_EQ(list.GetTabStops(), kept);
    }
}

TEST(PickList, ShowsSelectionByACrossAndReportsOnlyRealChanges)
{
    TPickList list;
    list.SetItems({"a", "b", "c"});
    list.show();
    const QSignalSpy clicks(&list, &TPickList::OnClick);
    const QSignalSpy changes(&list, &TPickList::OnChange);
    // With rows 16 pixels high, y = 40 falls in row 2, "c". Clicking it again is a click but no
    // change of selection.
    Mouse(QTest::MouseClick, list.viewport(), {50, 40});
    Mouse(QTest::MouseClick, list.viewport(), {50, 40});
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(changes.size(), 1);

    const QImage picture = list.viewport()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(8, 32 + 7), Qt::black);
    EXPECT_EQ(picture.pixelColor(8, 16 + 7), Qt::white);
    EXPECT_EQ(picture.pixelColor(100, 32 + 7), Qt::white);
}

TEST(ArrowButton, TakesAPressInTheTriangleAndAReleaseInTheRectangle)
{
    QWidget form;
    form.resize(100, 100);
    TArrowButton button(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(button.grab().toImage().pixelColor(16, 20), QColor(0, 128, 128));

    const QPoint inside(16, 20);
    // Within the button's rectangle but outside its triangle: good enough for a release, not for a
    // press.
    const QPoint corner(2, 2);
    const QPoint outside(60, 60);
    for (const auto& [press, release, clicked] :
         {std::tuple(inside, inside, 1), {corner, inside, 0}, {inside, corner, 1}, {inside, outside, 0}}) {
        const QSignalSpy clicks(&button, &QAbstractButton::clicked);
        Mouse(QTest::MousePress, &button, press);
        Mouse(QTest::MouseMove, &button, release);
        Mouse(QTest::MouseRelease, &button, release);
        EXPECT_EQ(clicks.size(), clicked);
        EXPECT_FALSE(button.isDown());
    }
}

TEST(Gauge, FillsItsShareFromTheLeftOrFromTheBottom)
{
    const auto bar = [](QSize size, int percent) {
        TPERCENT gauge;
        gauge.resize(size);
        gauge.SetShowPercent(false);
        gauge.SetPercentShaded(percent);
        const QImage picture = gauge.grab().toImage();
        // Joining a pixel to a null rectangle gives just that pixel, so this grows into the
        // bounding box of the red area and stays QRect() where nothing is red.
        QRect red;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (picture.pixelColor(x, y) == Qt::red)
                    red |= QRect(x, y, 1, 1);
        return red;
    };
    // The edge leaves 282 of 286 pixels: 25% is 70.5 and fills 70, 75% is 211.5 and fills 212.
    // Values outside 0 to 100 are clamped. The last gauge is taller than wide, so its 25 of 100
    // pixels start at y = 2 + 75.
    EXPECT_EQ(bar({286, 23}, 25), QRect(2, 2, 70, 19));
    EXPECT_EQ(bar({286, 23}, 75), QRect(2, 2, 212, 19));
    EXPECT_EQ(bar({286, 23}, 150), QRect(2, 2, 282, 19));
    EXPECT_EQ(bar({286, 23}, -5), QRect());
    EXPECT_EQ(bar({20, 104}, 25), QRect(2, 77, 16, 25));
}

} // namespace
