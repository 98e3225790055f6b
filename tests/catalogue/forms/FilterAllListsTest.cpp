// "In allen Listen filtern": every change of a filter box reaches the other lists.
#include "CatalogueViewFixture.h"

#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/ProjectListPanel.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{

class FilterAllListsTest : public CatalogueListsFixture
{
protected:
    // Collects the filter text of all five panels in list order.
    QStringList filterTexts()
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << view().panel(i)->filterText();
        return texts;
    }
};

} // namespace

TEST_F(FilterAllListsTest, EmptyingAFilterBoxEmptiesThemAll)
{
    const struct {
        const char *how;
        std::function<void(ProjectListPanel *)> empty;
    } cases[] = {
        {"Esc", [](ProjectListPanel *panel) { QTest::keyClick(panel->edFileFilter, Qt::Key_Escape); }},
        {"clear button", [](ProjectListPanel *panel) { panel->bnClearFilter->trigger(); }},
        {"backspace",
         [](ProjectListPanel *panel) {
             // Two backspaces delete the typed "ab", which leaves the box empty just as Esc or the
             // clear button do.
             QTest::keyClick(panel->edFileFilter, Qt::Key_Backspace);
             QTest::keyClick(panel->edFileFilter, Qt::Key_Backspace);
         }},
    };
    // Only panel 0's button is checked, yet typing into panel 2 is also expected to reach all five
    // lists.
    view().panel(0)->bnFilterAll->setChecked(true);
    for (const auto &c : cases) {
        for (int typedIn : {0, 2}) {
            ProjectListPanel *panel = view().panel(typedIn);
            panel->edFileFilter->setFocus();
            QTest::keyClicks(panel->edFileFilter, "ab");
            EXPECT_EQ(filterTexts(), QStringList(5, "ab")) << c.how << " list " << typedIn + 1;
            c.empty(panel);
            EXPECT_EQ(filterTexts(), QStringList(5, QString())) << c.how << " list " << typedIn + 1;
            for (int i = 0; i < 5; ++i)
                EXPECT_FALSE(view().panel(i)->resultsShown()) << c.how << " list " << i + 1;
        }
    }

    // Without the button each box keeps to its own list.
    view().panel(0)->bnFilterAll->setChecked(false);
    QTest::keyClicks(view().panel(0)->edFileFilter, "ab");
    // Esc empties panel 0 again, so only panel 1's "cd" is left in the expected texts.
    QTest::keyClick(view().panel(0)->edFileFilter, Qt::Key_Escape);
    QTest::keyClicks(view().panel(1)->edFileFilter, "cd");
    EXPECT_EQ(filterTexts(), QStringList({"", "cd", "", "", ""}));
}
