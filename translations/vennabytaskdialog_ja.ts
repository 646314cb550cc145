<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>不明な例外</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>作業内容を保存しますか？</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>変更内容を残すには、作業内容を保存してください。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>コマンド リンク</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>シールド</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>クリックすると詳細を表示します</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>クリックすると非表示にします</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>taskdialog</name>
    <message>
        <source>Shows one task dialog described by the options (or by a JSON object
with the same fields by name, e.g. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
and prints what the user chose as one line of JSON, always in this form
(these four fields in this order, a space after each colon and comma):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName is a common button&apos;s name or a custom button&apos;s caption without
its note; radio is 0 without radio buttons. With --print only the values
asked for are printed, one a line, e.g. --print button gives: 101
Common buttons are numbered ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; custom buttons 100,
101, ... and radio buttons 200, 201, ... in the order given.

With --progress the bar follows the numbers (0 to 100, one per line) read
from standard input; the end of the input after 100 closes the dialog
with OK (1). Cancel ends it with Cancel (2) so that the script can stop
the producer.

Exit status:
  0  a button was chosen
  1  the dialog was cancelled or closed (button 2)
  2  usage error: a bad option, icon, button, JSON document or progress value
  3  no display is available (run it under xvfb-run -a)
  4  the dialog could not be shown</source>
        <translation>オプションで記述されたタスク ダイアログを 1 つ表示し（同じフィールドを名前で持つ
JSON オブジェクトでも記述可。例: {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]}）、
ユーザーの選択を 1 行の JSON として、常に次の形式で出力します
（この 4 つのフィールドをこの順に、各コロンとカンマの後に空白 1 つ）:
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName は標準ボタンの名前、またはカスタム ボタンの注記を除いたキャプション
です。radio はラジオ ボタンがなければ 0 です。--print を付けると、指定した値
だけを 1 行に 1 つずつ出力します。例: --print button の出力は 101
標準ボタンの番号は ok 1、cancel 2、abort 3、retry 4、ignore 5、yes 6、no 7、
all 8、notoall 9、yestoall 10、help 10 です。カスタム ボタンは 100、101、...、
ラジオ ボタンは 200、201、... と、指定した順に番号が付きます。

--progress を付けると、バーは標準入力から読み込んだ数値（0 から 100、1 行に
1 つ）に従います。100 の後で入力が終わると、ダイアログは OK (1) で閉じます。
キャンセルすると Cancel (2) で終了するので、スクリプトはデータを生成している
プロセスを停止できます。

終了ステータス:
  0  ボタンが選択された
  1  ダイアログがキャンセルされた、または閉じられた (ボタン 2)
  2  使用法の誤り: 不正なオプション、アイコン、ボタン、JSON ドキュメント、
     または進行状況の値
  3  使用できるディスプレイがない (xvfb-run -a の下で実行すること)
  4  ダイアログを表示できなかった</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>ウィンドウ タイトル。</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>メインの指示。</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>本文。&lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; はリンクとして表示されます。</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>ユーザーがダイアログを展開したときに表示されるテキスト。</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>フッター。</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>フッターのアイコン。名前は --icon と同じです。</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>標準ボタン（繰り返し指定可）: ok、yes、no、cancel、abort、retry、ignore、all、notoall、yestoall、help のいずれか。</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>カスタム ボタン。番号は 100 から（繰り返し指定可）。\n でコマンド リンクの注記を区切ります。</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>カスタム ボタンをコマンド リンクとして表示します。</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>ラジオ ボタン。番号は 200 から（繰り返し指定可）。</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>既定のボタンの番号（または標準ボタンの名前）。</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>最初に選択されているラジオ ボタンの番号。</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>確認チェック ボックスのテキスト。</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Esc キーとウィンドウの閉じるボタンでダイアログをキャンセルします。</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>展開したテキストを最初から表示します。</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>代わりに従来のメッセージ ボックスを表示します（進行状況バーがないため、--progress とは併用できません）。</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>標準入力から値を受け取る進行状況バーを表示します。</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>説明を JSON ファイルから読み込みます。- を指定すると標準入力から読み込みます。</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>ディスプレイを使わずに、表示されたときの外観どおりにダイアログを PNG ファイルに描画して終了します。</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>スクリーンショットの倍率（既定値 1）。</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: 不明なアイコン &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: 不明なボタン &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; は数値でもボタン名でもありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; は数値ではありません</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: フィールド &quot;%1&quot; は %2 でなければなりません</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: フィールド &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: 不明なフィールド &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: &apos;%1&apos; を読み込めません: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: オフセット %1 で JSON の形式が正しくありません: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: 説明は JSON オブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: フィールド &quot;%1&quot; が 2 回指定されています</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; は %3 から %4 までの倍率ではありません</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: --screenshot と併用する場合のみ有効です</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: ファイル名が空です</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: 標準入力で JSON の説明と進行状況の両方を渡すことはできません（--json にはファイルを指定してください）</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: 従来のメッセージ ボックス (--old-style) は進行状況を表示しません</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>標準入力が閉じられています</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>標準入力が読み取り用に開かれていません</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>標準入力がパイプ、ファイル、端末のいずれでもありません</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: ディスプレイを開けません (%2)。Xvfb の下で実行してください: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>画像をエンコードできませんでした</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>フォルダーにファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>%2 バイトのうち %1 バイトしか書き込めませんでした</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
入力の上限（超えると使用法の誤り）:
  --json       説明は最大 %1 MiB (%2 バイト)
  --progress   1 行は最大 %3 バイト（行末は数えない）
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: 標準入力の &apos;%1&apos; は数値ではありません</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: 標準入力の行が %1 バイトを超えています: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: ダイアログが表示されませんでした</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: &apos;%1&apos; に書き込めません: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>オプションについては &apos;%1 --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1。パイプまたはファイルから入力してください</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>ディスプレイが見つかりません (DISPLAY と WAYLAND_DISPLAY が設定されていません)。Xvfb の下で実行してください: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>ダイアログを表示できませんでした (結果 %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>プラットフォーム プラグイン: xcb、wayland、offscreen など。</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>プラットフォーム プラグインのある場所。</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>プラットフォーム テーマ。</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>追加で読み込むプラグイン（繰り返し指定可）。</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>ウィンドウのジオメトリ（例: 400x200+50+50）。</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>ウィンドウのアイコン。</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>ウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>ダイアログを右から左へレイアウトします。</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>以前のセッションを復元します。</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>ウィジェット スタイル（例: Fusion）。</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>ウィジェットのスタイル シート。</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>終了時に残っているウィジェットの数を出力します。</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>$DISPLAY の代わりに使う X ディスプレイ (xcb)。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>-qwindowgeometry と同じ (xcb)。</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>ウィンドウのインスタンス名 (xcb)。</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>使用する X ビジュアル (xcb)。</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>マウスをグラブしません (xcb)。</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>デバッガーの下でもマウスをグラブします (xcb)。</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Qt のオプション（Qt にそのまま渡されます。ダッシュは 1 つでも 2 つでも可）:
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true または false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>アイコン名</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>-2147483648 から 2147483647 までの整数</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>文字列または文字列のリスト</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>デスクトップの配色の代わりに、次の配色でダイアログを表示します: light、dark、high-contrast（白地に黒）、high-contrast-inverse（黒地に白）のいずれか。</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: 不明な配色 &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  --timeout によってダイアログが閉じられた。その場合、応答の末尾に &quot;timeout&quot;: true が付く</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
--yes-no では、no はキャンセルと同じく 1 で終了する。--exit-status button では
代わりに選ばれたボタンの番号が終了ステータスになる（yes は 6、no は 7、
最初のカスタムボタンは 100）。</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>メインアイコン: none、error、warning、information、question、shield、デスクトップのアイコンテーマの名前（例: drive-harddisk）、または PNG か SVG ファイル。</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>ウィンドウのアイコン。--icon と同じく指定する（6 つの名前を除く）。</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>--progress と共に: ビジーバーで始まる。入力行 pulsate でビジーバーに、数値で通常のバーに戻り、# で始まる行は内容を置き換える。</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>--progress と共に: 入力が 100 に達するか終わると OK でダイアログを閉じる。</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>--progress と共に: キャンセルボタンを表示しない。</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>--progress と共に: 不正な入力行を警告して読み飛ばす代わりに、使用法エラー (2) とする。</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>yes と no のボタンを追加する。終了ステータスは yes で 0、no で 1。</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>終了ステータスの意味: chosen（0 選択、1 キャンセル。既定）または button（選ばれたボタンの番号。カスタムボタンは 250 まで）。</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>この秒数の後、既定のボタンが押されたものとしてダイアログを閉じる。その場合の終了ステータスは 5 で、応答の末尾に &quot;timeout&quot;: true が付く。</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>ウィンドウの幅 (ピクセル)。テキストはこの幅で折り返され、より広い幅が必要なボタンはウィンドウを広げ、画面の幅が上限になる。</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>JSON 行の代わりに応答のこのフィールドだけを出力する（繰り返し可、1 行に 1 値、指定順）: button、button-name、radio、verified、timeout。</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: 画像ファイル &apos;%2&apos; がない</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: 不明なモード &apos;%2&apos;（chosen、button）</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; は 0 より大きい整数の秒数ではない</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; は 0 より大きい整数のピクセル数ではない</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: 終了ステータスで表せるカスタムボタンは最大 %1 個</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: --progress と共にのみ使える</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: 不明なフィールド &apos;%2&apos;（button、button-name、radio、verified、timeout）</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1（%2 行目）。この行は読み飛ばす</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; はアイコンテーマのアイコンでも、読み込める PNG や SVG ファイルでもない</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: フィールド &quot;screenshot&quot; は受け付けません。記述が書き込むファイルを選ぶことはありません。--screenshot はコマンド ラインで指定してください</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>表示するものがありません。ダイアログにテキスト (--instruction、--content、--title、--footer、--expanded、--verify)、ボタン (--button、--custom、--yes-no)、ラジオ ボタン (--radio)、または --progress を、オプションか --json の記述で指定してください</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: 従来のメッセージ ボックス (--old-style) は、--timeout の時間が切れると自身の既定のボタンで閉じます</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: ファイル &apos;%2&apos; がありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: &apos;%2&apos; は %3 バイトを超えています</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: ディスプレイ (%2) への接続が失われました。ダイアログへの応答はありません
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>標準出力が閉じられているため、応答が失われます。応答を捨てるには &gt;/dev/null を指定してください</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>応答を標準出力に書き込めません: %1</translation>
    </message>
</context>
</TS>
