#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace vantrel {

class GridWidget;

// The single battle's team page: the two team tables side by side under
// their captions, growing with the page in both directions, and the battle
// block (map, time, result, type, help and version) kept whole at the bottom
// whatever the page's size and whatever its labels say.
class CommandsPage : public QObject {
public:
    // Builds the captions and the battle block on page around the two tables.
    CommandsPage(QWidget* page, GridWidget* allies, GridWidget* enemies);

    // Width of each team table; the enemies stand that far plus a gap to the right.
    void setTeamWidth(int width);
    static constexpr int kTeamGap = 7;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    QWidget* page_;
    GridWidget* allies_;
    GridWidget* enemies_;
    QLabel* alliesCaption_;
    QLabel* enemiesCaption_;
    QWidget* battleBlock_;
    int teamWidth_ = 408;
};

}  // namespace vantrel
