// The data-aware controls over a real record table in a temporary folder:
// the grid, the bound editors and the navigator on a form read from its
// description, driven by window messages; what they store is checked by
// reading the table files again.
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/DBGrids.h"
#include "framework/win32/Forms.h"
#include "tables/Table.h"
#include "tables/VaultrixTables.h"
#include "tests/support/TestSupport.h"
#include "tests/win32/ModalWatcher.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

class TDBControlsForm : public TForm {
    VX_CLASS(TDBControlsForm, TForm)
    using TForm::TForm;

    void DBEdit5Change(TObject*) { ++homepageChanges; }

    template <class T>
    T* Find(const char* name) {
        return dynamic_cast<T*>(FindComponent(name));
    }

    int homepageChanges = 0;
};

const TClassInfo& TDBControlsForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TDBControlsForm>("TDBControlsForm", TForm::StaticClassInfo())
                                       .Method("DBEdit5Change", &TDBControlsForm::DBEdit5Change)
                                       .Build();
    return info;
}

// "Firma 01" to "Firma 30": names that sort as the records are numbered.
String CompanyName(int number) { return (number < 10 ? "Firma 0" : "Firma ") + std::to_string(number); }

// Answers the next message box (the delete question) with a button, as a
// person would, and keeps its text.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(int button)
        : watcher_(test::FindMessageBox, [this, button](HWND box) {
              text_ = test::MessageBoxText(box);
              PostMessageW(box, WM_COMMAND, WPARAM(button), 0);
          }) {}
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
    test::TModalWatcher watcher_;
};

// Holds Ctrl down, as far as GetKeyState can tell, while it lives.
class CtrlHeld {
public:
    CtrlHeld() {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] |= 0x80;
        SetKeyboardState(state);
    }
    ~CtrlHeld() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

class DBControlsTest : public ::testing::Test {
protected:
    static constexpr int kRecords = 30;

    void SetUp() override {
        Application->Initialize();
        CreateVaultrixTables(folder.Name());
        form = CreateForm<TDBControlsForm>(Application);
        grid = form->Find<TDBGrid>("DBGrid1");
        navigator = form->Find<TDBNavigator>("DBNavigator1");
        table = new TTable(form);
        table->SetDatabaseName(folder.Name() + "/");
        table->SetTableName("PinCode");
        table->Open();
        for (int i = 1; i <= kRecords; ++i) {
            table->Append();
            table->FieldByName("Firma")->SetAsString(CompanyName(i));
            table->FieldByName("Adgang")->SetAsString(Format("Adgang %d", i));
            table->FieldByName("Hjemmeside")->SetAsString(Format("www.firma%d.dk", i));
            table->Post();
        }
        table->First();
        form->Find<TDataSource>("PinSource")->SetDataSet(table);
        UpdateWindow(form->Handle());
    }
    void TearDown() override { delete form; }

    // The values of a field as stored in the files, read by a table of its own.
    std::vector<String> Stored(const char* field) {
        table->Close();
        TTable check(nullptr);
        check.SetDatabaseName(folder.Name() + "/");
        check.SetTableName("PinCode");
        check.Open();
        std::vector<String> values;
        for (check.First(); !check.Eof(); check.Next()) values.push_back(check.FieldByName(field)->AsString());
        return values;
    }

    static void Key(HWND window, WORD key) { SendMessageW(window, WM_KEYDOWN, key, 0); }
    static void Type(HWND window, const char* text) {
        for (const char* c = text; *c; ++c) SendMessageW(window, WM_CHAR, WPARAM(BYTE(*c)), 0);
    }
    static void Click(HWND window, POINT p) {
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    static POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    void Press(TNavigateBtn button) {
        TSpeedButton* b = navigator->Button(button);
        Click(navigator->Handle(), POINT{b->Left() + b->Width() / 2, b->Top() + b->Height() / 2});
    }
    // What the screen shows at a point of the grid, once it is painted.
    COLORREF GridPixel(POINT p) {
        UpdateWindow(grid->Handle());
        TWindowDC dc(grid->Handle());
        return GetPixel(dc, p.x, p.y);
    }
    String Firma() { return table->FieldByName("Firma")->AsString(); }

    test::TestFolder folder;
    TDBControlsForm* form = nullptr;
    TDBGrid* grid = nullptr;
    TDBNavigator* navigator = nullptr;
    TTable* table = nullptr;
};

TEST_F(DBControlsTest, GridShowsTheRowsAndFollowsTheCurrentRecord) {
    ASSERT_EQ(grid->ColumnCount(), 4);
    const char* titles[] = {"Firma", "Adgang til", "BrugerID", "Kode"};
    const int widths[] = {206, 177, 99, 75};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid->ColumnTitle(c), titles[c]);
        EXPECT_EQ(grid->ColumnWidth(c), widths[c]);
    }
    const int rows = grid->VisibleRowCount();
    ASSERT_GT(rows, 2);
    ASSERT_LT(rows, kRecords);
    EXPECT_EQ(grid->CellText(0, 0), "Firma 01");
    EXPECT_EQ(grid->CellText(1, 1), "Adgang 2");
    EXPECT_EQ(grid->Row(), 0);

    table->Next();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->FirstRow(), 1);
    // Past the window's last row the window scrolls with the record.
    table->SetRecNo(rows + 3);
    EXPECT_EQ(grid->Row(), rows - 1);
    EXPECT_EQ(grid->FirstRow(), 4);
    EXPECT_EQ(grid->CellText(0, grid->Row()), CompanyName(rows + 3));
    table->Last();
    EXPECT_EQ(grid->FirstRow(), kRecords - rows + 1);
    EXPECT_EQ(grid->CellText(0, rows - 1), "Firma 30");
    EXPECT_EQ(GetScrollPos(grid->Handle(), SB_VERT), kRecords);
    table->First();
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->FirstRow(), 1);

    // The title row is painted in the fixed colour, the selected cell of the
    // current row highlighted, the other cells in the grid's colour.
    const RECT kode = grid->CellRect(3, -1);
    EXPECT_EQ(GridPixel(POINT{kode.right - 5, (kode.top + kode.bottom) / 2}), ColorToRGB(clBtnFace));
    grid->SetFixedColor(clTeal);
    EXPECT_EQ(GridPixel(POINT{kode.right - 5, (kode.top + kode.bottom) / 2}), ColorToRGB(clTeal));
    const RECT selected = grid->CellRect(0, 0), other = grid->CellRect(3, 1);
    EXPECT_EQ(GridPixel(POINT{selected.right - 5, selected.top + 3}), ColorToRGB(clHighlight));
    EXPECT_EQ(GridPixel(POINT{other.right - 5, other.top + 3}), ColorToRGB(clWhite));
}

// The four columns fit the window as designed: no horizontal bar, and the
// last column reaches the grid's edge. Narrower, the bar appears and reaches
// the hidden columns; wide again, it goes.
TEST_F(DBControlsTest, TheHorizontalBarShowsOnlyWhileColumnsAreHidden) {
    HWND h = grid->Handle();
    struct Case {
        int ClientWidth;
        bool Hidden;
    } cases[] = {{607, false}, {320, true}, {800, false}};
    for (const Case& c : cases) {
        form->SetClientWidth(c.ClientWidth);
        if (c.Hidden) grid->SetSelectedIndex(3);  // scrolls the last column into sight
        SCROLLINFO info{sizeof info, SIF_ALL};
        const bool hasRange = GetScrollInfo(h, SB_HORZ, &info) && info.nMax > info.nMin &&
                              int(info.nPage) <= info.nMax - info.nMin;
        EXPECT_EQ((GetWindowLongPtrW(h, GWL_STYLE) & WS_HSCROLL) != 0, c.Hidden) << c.ClientWidth;
        EXPECT_EQ(hasRange, c.Hidden) << c.ClientWidth;
        EXPECT_EQ(grid->LeftCol() > 0, c.Hidden) << c.ClientWidth;
        // The last column ends at the grid's edge, never before it.
        RECT client;
        GetClientRect(h, &client);
        const RECT last = grid->CellRect(3, -1);
        EXPECT_GE(last.right, client.right) << c.ClientWidth;
        EXPECT_GE(last.right - last.left, 75) << c.ClientWidth;
        if (!c.Hidden) EXPECT_EQ(last.right, client.right) << c.ClientWidth;
        EXPECT_EQ(grid->ColumnWidth(3), 75) << c.ClientWidth;
    }
}

// The localizer reads and writes the column titles only through the
// published properties.
TEST_F(DBControlsTest, ColumnTitlesAreReachedThroughTheirProperties) {
    auto* columns = dynamic_cast<TCollection*>(GetObjectProp(grid, GetPropInfo(grid, "Columns")));
    ASSERT_TRUE(columns && columns->InheritsFrom(TDBGridColumns::StaticClassInfo()));
    TObject* title = GetObjectProp(columns->Items(0), GetPropInfo(columns->Items(0), "Title"));
    const TPropInfo* caption = GetPropInfo(title, "Caption");
    ASSERT_TRUE(caption);
    // Without a caption of its own the title is the field's label.
    EXPECT_EQ(GetStrProp(title, caption), "Firma");
    UpdateWindow(grid->Handle());
    SetStrProp(title, caption, "Company");
    EXPECT_EQ(grid->ColumnTitle(0), "Company");
    RECT dirty;
    EXPECT_TRUE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
    SetStrProp(title, caption, "");
    EXPECT_EQ(grid->ColumnTitle(0), "Firma");

    // A grid without columns shows every field, and does not edit the counter.
    auto* plain = new TDBGrid(form);
    plain->SetParent(form);
    plain->SetDataSource(grid->DataSource());
    ASSERT_EQ(plain->ColumnCount(), 7);
    EXPECT_EQ(plain->ColumnTitle(0), "Nr");
    EXPECT_EQ(plain->ColumnTitle(6), "Hjemmeside");
    EXPECT_EQ(plain->CellText(1, 0), "Firma 01");
    EXPECT_EQ(plain->CellText(5, 0), "(Memo)");
    plain->SetEditorMode(true);
    EXPECT_FALSE(plain->EditorMode());
    plain->SetSelectedIndex(1);
    plain->SetEditorMode(true);
    EXPECT_TRUE(plain->EditorMode());
}

TEST_F(DBControlsTest, MouseAndKeysInTheGridMoveTheDataSet) {
    HWND h = grid->Handle();
    Click(h, Centre(grid->CellRect(2, 3)));
    EXPECT_EQ(table->RecNo(), 4);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(grid->SelectedField()->FieldName(), "BrugerID");

    const int rows = grid->VisibleRowCount();
    struct Step {
        WORD Key;
        bool Ctrl;
        int RecNo;
        int Column;
    } steps[] = {
        {VK_DOWN, false, 5, 2},        {VK_UP, false, 4, 2},          {VK_NEXT, false, 4 + rows, 2},
        {VK_PRIOR, false, 4, 2},       {VK_LEFT, false, 4, 1},        {VK_RIGHT, false, 4, 2},
        {VK_HOME, false, 4, 0},        {VK_END, false, 4, 3},         {VK_TAB, false, 5, 0},
        {VK_END, true, kRecords, 0},   {VK_HOME, true, 1, 0},
    };
    for (const Step& s : steps) {
        if (s.Ctrl) {
            CtrlHeld ctrl;
            Key(h, s.Key);
        } else {
            Key(h, s.Key);
        }
        EXPECT_EQ(table->RecNo(), s.RecNo) << "key " << s.Key;
        EXPECT_EQ(grid->SelectedIndex(), s.Column) << "key " << s.Key;
    }

    // The wheel and the scroll bar move the record too.
    SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-2 * WHEEL_DELTA)), 0);
    EXPECT_EQ(table->RecNo(), 3);
    SendMessageW(h, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(table->RecNo(), kRecords);
    SendMessageW(h, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(table->RecNo(), kRecords - 1);

    // Down past the last record starts a new one; Up leaves it untouched.
    table->Last();
    Key(h, VK_DOWN);
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_EQ(grid->Row(), rows - 1);
    Key(h, VK_UP);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->RecordCount(), kRecords);
    EXPECT_EQ(Firma(), "Firma 30");
}

TEST_F(DBControlsTest, CellEditingWritesThroughTheField) {
    HWND h = grid->Handle();
    table->SetRecNo(2);
    grid->SetSelectedIndex(1);
    // Typing into a cell opens the editor with the key and edits the record.
    Type(h, "N");
    ASSERT_TRUE(grid->EditorMode());
    HWND editor = grid->InplaceEditor()->Handle();
    EXPECT_EQ(table->State(), dsEdit);
    Type(editor, "y adgang");
    EXPECT_EQ(grid->InplaceEditor()->Text(), "Ny adgang");
    const RECT cell = grid->CellRect(1, grid->Row());
    RECT placed;
    GetWindowRect(editor, &placed);
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, cell.left);
    EXPECT_EQ(placed.top, cell.top);
    // Leaving the row posts the record.
    Key(editor, VK_DOWN);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->RecNo(), 3);

    // Esc takes back the text, a second Esc the edit; F2 and Enter open and
    // close the editor; Insert starts a record that Enter and Up store.
    Type(h, "X");
    editor = grid->InplaceEditor()->Handle();
    Key(editor, VK_ESCAPE);
    EXPECT_EQ(grid->InplaceEditor()->Text(), "Adgang 3");
    Key(editor, VK_ESCAPE);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_FALSE(grid->EditorMode());
    Key(h, VK_F2);
    EXPECT_TRUE(grid->EditorMode());
    Key(grid->InplaceEditor()->Handle(), VK_RETURN);
    EXPECT_FALSE(grid->EditorMode());
    Key(h, VK_INSERT);
    EXPECT_EQ(table->State(), dsInsert);
    grid->SetSelectedIndex(0);
    Type(h, "I");
    Type(grid->InplaceEditor()->Handle(), "ndsat");
    Key(grid->InplaceEditor()->Handle(), VK_RETURN);
    Key(h, VK_UP);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->RecordCount(), kRecords + 1);

    const std::vector<String> adgang = Stored("Adgang");
    EXPECT_EQ(adgang[1], "Ny adgang");
    EXPECT_EQ(adgang[2], "Adgang 3");
    EXPECT_EQ(Stored("Firma").back(), "Indsat");
}

TEST_F(DBControlsTest, CtrlDeleteAsksAndDeletes) {
    HWND h = grid->Handle();
    table->SetRecNo(5);
    for (int answer : {IDCANCEL, IDOK}) {
        MessageBoxAnswer box(answer);
        CtrlHeld ctrl;
        Key(h, VK_DELETE);
        EXPECT_EQ(box.Text(), L"Delete record?");
    }
    EXPECT_EQ(table->RecordCount(), kRecords - 1);
    EXPECT_EQ(Firma(), "Firma 06");
    EXPECT_EQ(Stored("Firma").size(), size_t(kRecords - 1));
}

TEST_F(DBControlsTest, DisabledControlsWaitAndCatchUp) {
    HWND h = grid->Handle();
    auto* edit = form->Find<TDBEdit>("DBEdit1");
    UpdateWindow(h);
    RECT dirty;
    ASSERT_FALSE(GetUpdateRect(h, &dirty, FALSE));
    table->DisableControls();
    table->Last();
    EXPECT_FALSE(GetUpdateRect(h, &dirty, FALSE));
    EXPECT_EQ(grid->FirstRow(), 1);
    EXPECT_EQ(edit->Text(), "Firma 01");
    table->EnableControls();
    EXPECT_TRUE(GetUpdateRect(h, &dirty, FALSE));
    EXPECT_EQ(grid->Row(), grid->VisibleRowCount() - 1);
    EXPECT_EQ(grid->CellText(0, grid->Row()), "Firma 30");
    EXPECT_EQ(edit->Text(), "Firma 30");
}

TEST_F(DBControlsTest, NavigatorLaysOutItsButtonsWithHints) {
    // Nine buttons share the 252 pixels; Refresh is not shown.
    for (int i = 0; i < 9; ++i) {
        TSpeedButton* b = navigator->Button(TNavigateBtn(i));
        EXPECT_TRUE(b->Visible());
        EXPECT_EQ(b->Left(), 28 * i);
        EXPECT_EQ(b->Width(), 28);
        EXPECT_EQ(b->Height(), 25);
        EXPECT_TRUE(b->Flat());
    }
    EXPECT_FALSE(navigator->Button(nbRefresh)->Visible());
    EXPECT_EQ(navigator->Button(nbFirst)->Hint(), "F\xF8rste");
    EXPECT_EQ(navigator->Button(nbCancel)->Hint(), "Fortryd indtastning");
    EXPECT_EQ(navigator->Button(nbRefresh)->Hint(), "Refresh data");
    navigator->Hints()->Put(1, "Previous");
    EXPECT_EQ(navigator->Button(nbPrior)->Hint(), "Previous");

    // Which buttons work follows the record and the state.
    auto enabled = [&](TNavigateBtn b) { return navigator->Button(b)->Enabled(); };
    EXPECT_FALSE(enabled(nbFirst));
    EXPECT_TRUE(enabled(nbNext));
    EXPECT_FALSE(enabled(nbPost));
    table->Last();
    EXPECT_TRUE(enabled(nbPrior));
    EXPECT_FALSE(enabled(nbLast));
    table->Edit();
    EXPECT_TRUE(enabled(nbPost) && enabled(nbCancel));
    EXPECT_FALSE(enabled(nbEdit));
    table->Cancel();

    navigator->SetVisibleButtons((1u << nbPrior) | (1u << nbNext));
    EXPECT_EQ(navigator->Button(nbPrior)->Left(), 0);
    EXPECT_EQ(navigator->Button(nbNext)->Left(), 126);
    EXPECT_EQ(navigator->Button(nbNext)->Width(), 126);
}

TEST_F(DBControlsTest, NavigatorButtonsChangeTheTable) {
    struct Move {
        TNavigateBtn Button;
        int RecNo;
    } moves[] = {{nbNext, 2}, {nbNext, 3}, {nbPrior, 2}, {nbLast, kRecords}, {nbFirst, 1}};
    for (const Move& m : moves) {
        Press(m.Button);
        EXPECT_EQ(table->RecNo(), m.RecNo) << "button " << m.Button;
    }
    EXPECT_EQ(grid->Row(), 0);

    // A new record typed into the editors and posted.
    Press(nbInsert);
    EXPECT_EQ(table->State(), dsInsert);
    HWND firma = form->Find<TDBEdit>("DBEdit1")->Handle();
    Type(firma, "Ny firma");
    HWND memo = form->Find<TDBMemo>("DBMemo1")->Handle();
    Type(memo, "N");
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"oter\r\nlinje 2"));
    Press(nbPost);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->RecordCount(), kRecords + 1);
    EXPECT_EQ(Firma(), "Ny firma");

    // Editing the first record in its editor, then deleting the second.
    table->First();
    SendMessageW(firma, EM_SETSEL, 100, 100);
    Type(firma, "!");
    EXPECT_EQ(table->State(), dsEdit);
    Press(nbPost);
    table->Next();
    {
        MessageBoxAnswer box(IDOK);
        Press(nbDelete);
    }

    const std::vector<String> names = Stored("Firma");
    ASSERT_EQ(names.size(), size_t(kRecords));
    EXPECT_EQ(names[0], "Firma 01!");
    EXPECT_EQ(names[1], "Firma 03");
    EXPECT_EQ(names.back(), "Ny firma");
    EXPECT_EQ(Stored("Notater").back(), "Noter\r\nlinje 2");
}

TEST_F(DBControlsTest, EditorsShowTheCurrentRecord) {
    auto* firma = form->Find<TDBEdit>("DBEdit1");
    auto* homepage = form->Find<TDBEdit>("DBEdit5");
    auto* memo = form->Find<TDBMemo>("DBMemo1");
    EXPECT_EQ(firma->Text(), "Firma 01");
    EXPECT_EQ(homepage->Text(), "www.firma1.dk");
    EXPECT_EQ(SendMessageW(firma->Handle(), EM_GETLIMITTEXT, 0, 0), 60);
    EXPECT_TRUE(GetWindowLongPtrW(memo->Handle(), GWL_STYLE) & WS_VSCROLL);
    const int changes = form->homepageChanges;
    table->Next();
    EXPECT_EQ(firma->Text(), "Firma 02");
    EXPECT_EQ(homepage->Text(), "www.firma2.dk");
    EXPECT_GT(form->homepageChanges, changes);

    table->Edit();
    table->FieldByName("Notater")->SetAsString("line 1\r\nline 2");
    EXPECT_EQ(memo->Text(), "line 1\r\nline 2");
    table->Post();

    // Typed text that the record never took goes back on Esc.
    Type(firma->Handle(), "x");
    EXPECT_EQ(table->State(), dsEdit);
    Key(firma->Handle(), VK_ESCAPE);
    EXPECT_EQ(firma->Text(), "Firma 02");
}

}  // namespace
}  // namespace vx
