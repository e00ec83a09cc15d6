/*
 * Builds an editable combo box on the canvas and wires its choice, typed text and Enter key
 * straight to the Editor. sync then writes an EditorState back into it: the items, the red marks
 * and their tooltips, the current entry, the edit text, the enabled state and the colour. Typed
 * text is never added as an item, so the list only ever holds the state's entries.
 */
#include "ui/PageListView.h"

#include "ui/ScreenGeometry.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace kakitori {

namespace {

// Paints a filled red circle 8 pixels across at (2, 2) on a transparent 12 by 12 pixmap, leaving a
// 2-pixel clear border on every side.
QIcon untaughtMark()
{
    QPixmap dot(12, 12);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 8, 8);
    return QIcon(dot);
}

} // namespace

PageListView::PageListView(Editor& editor, QWidget* canvas) : QObject(canvas)
{
    m_list = new QComboBox(canvas);
    m_list->setEditable(true);
    // With NoInsert, pressing Enter passes the text to Editor::pageListEnter and adds no item;
    // items come only from pageListEntries in sync.
    m_list->setInsertPolicy(QComboBox::NoInsert);
    m_list->setGeometry(pxRect(6240, 720, 1815, 300));
    m_list->setToolTip(QStringLiteral("見出しの選択"));
    connect(m_list, &QComboBox::activated, &editor, &Editor::choosePage);
    connect(m_list->lineEdit(), &QLineEdit::textEdited, &editor, &Editor::setPageListText);
    connect(m_list->lineEdit(), &QLineEdit::returnPressed, &editor, &Editor::pageListEnter);
}

void PageListView::sync(const EditorState& s)
{
    // The combo's own signals are held while the state is written back, so rebuilding the items or
    // moving the current index is not reported to the editor as a user choice.
    const QSignalBlocker block(m_list);
    // The items are rebuilt only when the count or some text differs. For example, items {A, C}
    // against entries {A, B} are rebuilt, while an identical list is left untouched.
    if (m_list->count() != s.pageListEntries.size() || [&] {
            for (int i = 0; i < m_list->count(); ++i)
                if (m_list->itemText(i) != s.pageListEntries[i])
                    return true;
            return false;
        }()) {
        m_list->clear();
        m_list->addItems(s.pageListEntries);
    }
    // Pages that hold kanji the pupils have not learned carry a red mark.
    static const QIcon mark = untaughtMark();
    for (int i = 0; i < m_list->count(); ++i) {
        // untaughtPages may be shorter than the list; entries past its end get no mark and an
        // empty tooltip.
        const bool marked = i < s.untaughtPages.size() && s.untaughtPages[i];
        m_list->setItemIcon(i, marked ? mark : QIcon());
        m_list->setItemData(i,
                            marked ? QStringLiteral("まだ習わない漢字が入っています") : QString(),
                            Qt::ToolTipRole);
    }
    // The entry shown is the current one, so its mark is the one beside the text.
    if (const int current = int(s.pageListEntries.indexOf(s.pageListText));
        m_list->currentIndex() != current)
        m_list->setCurrentIndex(current);
    // When pageListText matches no entry, indexOf gives -1 and no item is current, so the edit
    // text is written here to still show the typed text.
    if (m_list->currentText() != s.pageListText)
        m_list->setEditText(s.pageListText);
    m_list->setEnabled(s.pageListEnabled);
    // The line edit paints its own base, so it needs the colour as well as the combo.
    setBackgroundColour(m_list, QPalette::Base, screenColour(s.pageListColour));
    setBackgroundColour(m_list->lineEdit(), QPalette::Base, screenColour(s.pageListColour));
}

} // namespace kakitori
