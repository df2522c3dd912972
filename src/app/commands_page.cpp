/*
 * Positions the captions, tables and battle block by hand, while a grid layout arranges the labels
 * inside the block. The constructor creates the labels with object names but no text, then lays
 * everything out once. After that a page resize, a change in the block's layout or a new team
 * width leads back to layOut(), which works from the bottom up: the block takes its height first
 * and the tables get what is left.
 */
#include "app/commands_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "app/grid_widget.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

QLabel* label(QWidget* parent, Control name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* widget = new QLabel(parent);
    widget->setObjectName(name);
    widget->setAlignment(alignment);
    return widget;
}

// Space between the tables and the block, and around the block.
constexpr int kBlockGap = 4;

}  // namespace

CommandsPage::CommandsPage(QWidget* page, GridWidget* allies, GridWidget* enemies)
    : QObject(page), page_(page), allies_(allies), enemies_(enemies) {
    alliesCaption_ = label(page, ctl::Label_exp_allies_pure);
    enemiesCaption_ = label(page, ctl::Label_exp_enemies_pure);

    battleBlock_ = new QWidget(page);
    auto* grid = new QGridLayout(battleBlock_);
    grid->setContentsMargins(kBlockGap, 0, kBlockGap, kBlockGap);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    grid->addWidget(label(battleBlock_, ctl::Label_map_name), 0, 0);
    grid->addWidget(label(battleBlock_, ctl::Label_map), 0, 1);
    grid->addWidget(label(battleBlock_, ctl::Label_battle_time), 1, 0);
    grid->addWidget(label(battleBlock_, ctl::Label_time), 1, 1);
    grid->addWidget(label(battleBlock_, ctl::Label_battle_result), 2, 0);
    auto* result = new QHBoxLayout;
    result->setSpacing(6);
    result->addWidget(label(battleBlock_, ctl::Label_isWinner));
    result->addSpacing(12);
    result->addWidget(label(battleBlock_, ctl::Label_battle_type));
    result->addWidget(label(battleBlock_, ctl::Label_battleType));
    result->addStretch(1);
    grid->addLayout(result, 2, 1);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(label(battleBlock_, ctl::Label_double_click_help, right), 0, 3);
    grid->addWidget(label(battleBlock_, ctl::Label_replayVersionXml, right), 1, 3);
    // The empty column 2 takes all spare width, which pushes the help and version labels to the
    // right edge.
    grid->setColumnStretch(2, 1);

    page_->installEventFilter(this);
    // The block is watched as well because a label whose size hint changes makes Qt post a
    // LayoutRequest to the block, not a resize to the page.
    battleBlock_->installEventFilter(this);
    layOut();
}

void CommandsPage::setTeamWidth(int width) {
    teamWidth_ = width;
    layOut();
}

bool CommandsPage::eventFilter(QObject* watched, QEvent* event) {
    // A resize of the page, or new texts in the block that change its height.
    if ((watched == page_ && event->type() == QEvent::Resize) ||
        (watched == battleBlock_ && event->type() == QEvent::LayoutRequest))
        layOut();
    // The events are only observed; the page and the block still handle them themselves.
    return false;
}

void CommandsPage::layOut() {
    const int captionHeight = std::max(alliesCaption_->sizeHint().height(), enemiesCaption_->sizeHint().height());
    alliesCaption_->setGeometry(2, 2, teamWidth_ - 2, captionHeight);
    enemiesCaption_->setGeometry(teamWidth_ + kTeamGap, 2, teamWidth_, captionHeight);

    const int blockHeight = battleBlock_->sizeHint().height();
    // On a page lower than the block, the block starts at 0 and keeps its full height, so its
    // lower end is cut off and the tables shrink to nothing.
    const int blockTop = std::max(0, page_->height() - blockHeight);
    battleBlock_->setGeometry(0, blockTop, page_->width(), blockHeight);

    const int tablesTop = 2 + captionHeight + 1;
    // With a page height of 400, a block of 60 and captions of 16, blockTop is 340, tablesTop 19
    // and the tables get 340 - 4 - 19 = 317.
    const int tablesHeight = std::max(0, blockTop - kBlockGap - tablesTop);
    allies_->setGeometry(0, tablesTop, teamWidth_, tablesHeight);
    enemies_->setGeometry(teamWidth_ + kTeamGap, tablesTop, teamWidth_, tablesHeight);
}

}  // namespace vantrel
