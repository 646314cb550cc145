<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>未知异常</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>是否保存您的工作？</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>如果要保留所做的更改，请保存您的工作。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>命令链接</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>盾牌</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>单击查看更多</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>单击隐藏</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>隐藏详情</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>显示详情</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>取消</translation>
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
        <translation>显示一个由选项描述的任务对话框（也可由按名称含有相同字段的 JSON 对象描述，
例如 {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]}），
并将用户的选择输出为一行 JSON，格式始终如下
（这四个字段按此顺序，每个冒号和逗号后有一个空格）：
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName 是标准按钮的名称，或自定义按钮不含注释的标题；没有单选按钮时
radio 为 0。使用 --print 时只输出所要求的值，每行一个，例如 --print button
输出：101
标准按钮的编号为 ok 1、cancel 2、abort 3、retry 4、ignore 5、yes 6、no 7、
all 8、notoall 9、yestoall 10、help 10；自定义按钮为 100、101、...，
单选按钮为 200、201、...，按给出的顺序编号。

使用 --progress 时，进度条跟随从标准输入读取的数字（0 到 100，每行一个）；
输入在 100 之后结束时，对话框以 OK (1) 关闭。取消会以 Cancel (2) 结束对话框，
以便脚本停止生成数据的程序。

退出状态：
  0  选择了一个按钮
  1  对话框被取消或关闭（按钮 2）
  2  用法错误：选项、图标、按钮、JSON 文档或进度值无效
  3  没有可用的显示（请在 xvfb-run -a 下运行）
  4  无法显示对话框</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>窗口标题。</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>主要说明。</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>内容；&lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; 显示为链接。</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>用户展开对话框时显示的文本。</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>页脚。</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>页脚图标，名称同 --icon。</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>标准按钮（可重复）：ok、yes、no、cancel、abort、retry、ignore、all、notoall、yestoall 或 help。</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>自定义按钮，编号从 100 起（可重复）；\n 用于分隔命令链接的注释。</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>将自定义按钮显示为命令链接。</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>单选按钮，编号从 200 起（可重复）。</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>默认按钮的编号（或标准按钮名称）。</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>初始选中的单选按钮的编号。</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>验证复选框的文本。</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>按 Esc 键或窗口的关闭按钮会取消对话框。</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>一开始就显示展开的文本。</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>改为显示经典消息框（它没有进度条：不能与 --progress 一起使用）。</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>显示一个由标准输入提供数据的进度条。</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>从 JSON 文件读取描述，或使用 - 从标准输入读取。</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>不使用显示，将对话框按显示时的外观渲染到 PNG 文件，然后退出。</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>截图的缩放比例（默认为 1）。</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: 未知图标 &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: 未知按钮 &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; 既不是数字也不是按钮名称</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; 不是数字</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: 字段 &quot;%1&quot; 必须是 %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: 字段 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: 未知字段 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: 无法读取 &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: 偏移量 %1 处的 JSON 格式错误: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: 描述必须是 JSON 对象</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: 字段 &quot;%1&quot; 出现了两次</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; 不是 %3 到 %4 之间的缩放因子</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: 只能与 --screenshot 一起使用</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: 文件名为空</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: 标准输入不能同时提供 JSON 描述和进度（请为 --json 指定一个文件）</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: 经典消息框 (--old-style) 不显示进度</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>标准输入已关闭</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>标准输入未以读取方式打开</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>标准输入既不是管道、文件，也不是终端</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: 无法打开显示 (%2)；请在 Xvfb 下运行: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>无法对图片进行编码</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>无法在其所在文件夹中创建文件: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>%2 字节中只写入了 %1 字节</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
输入限制（超出即为用法错误）：
  --json       描述最多 %1 MiB（%2 字节）
  --progress   每行最多 %3 字节，不计行尾
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>大小超过 %1 字节</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: 标准输入中的 &apos;%1&apos; 不是数字</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: 标准输入中有一行超过 %1 字节: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: 对话框没有出现</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: 无法写入 &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>请使用 &apos;%1 --help&apos; 查看选项。</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1；请通过管道或文件提供输入</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>未找到显示 (DISPLAY 和 WAYLAND_DISPLAY 均未设置)；请在 Xvfb 下运行: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>无法显示对话框 (结果 %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>平台插件：xcb、wayland、offscreen 等。</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>平台插件所在的位置。</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>平台主题。</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>要额外加载的插件（可重复）。</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>窗口的几何尺寸，例如 400x200+50+50。</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>窗口的图标。</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>窗口的标题。</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>从右到左排布对话框。</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>恢复先前的会话。</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>部件样式，例如 Fusion。</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>部件的样式表。</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>结束时输出剩余的部件数量。</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>代替 $DISPLAY 使用的 X 显示 (xcb)。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>与 -qwindowgeometry 相同 (xcb)。</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>窗口的实例名称 (xcb)。</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>要使用的 X visual (xcb)。</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>从不抓取鼠标 (xcb)。</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>即使在调试器下也抓取鼠标 (xcb)。</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Qt 的选项，将传递给 Qt（可用一个或两个短横线）：
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>图标名称</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>-2147483648 到 2147483647 之间的整数</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>字符串或字符串列表</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>以这些配色代替桌面的配色显示对话框：light、dark、high-contrast（白底黑字）或 high-contrast-inverse（黑底白字）。</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: 未知配色方案 &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  --timeout 关闭了对话框；此时应答以 &quot;timeout&quot;: true 结尾</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
使用 --yes-no 时，no 与取消一样以 1 退出。使用 --exit-status button 时，
退出状态改为所选按钮的编号（yes 为 6，no 为 7，第一个自定义按钮
为 100）。</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>主图标：none、error、warning、information、question、shield、桌面图标主题中的名称（如 drive-harddisk），或 PNG、SVG 文件。</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>窗口图标，命名方式同 --icon（六个名称除外）。</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>与 --progress 一起使用：以忙碌条开始；输入行 pulsate 切换到忙碌条，数字切回进度条，以 # 开头的行替换内容。</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>与 --progress 一起使用：输入达到 100 或结束时以 OK 关闭对话框。</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>与 --progress 一起使用：不显示取消按钮。</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>与 --progress 一起使用：错误的输入行视为用法错误 (2)，而不是警告后跳过。</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>添加 yes 和 no 按钮；yes 的退出状态为 0，no 为 1。</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>退出状态的含义：chosen（0 已选择，1 已取消；默认）或 button（所选按钮的编号，自定义按钮最多到 250）。</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>在这么多秒后关闭对话框，如同按下了默认按钮；此时退出状态为 5，应答以 &quot;timeout&quot;: true 结尾。</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>窗口的宽度（像素）；文本在此宽度内换行，需要更多空间的按钮会加宽窗口，屏幕宽度为其上限。</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>只输出应答的这个字段，而不是 JSON 行（可重复，每行一个值，按给定顺序）：button、button-name、radio、verified 或 timeout。</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1：没有图像文件 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1：未知模式 &apos;%2&apos;（chosen、button）</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1：&apos;%2&apos; 不是大于 0 的整数秒数</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1：&apos;%2&apos; 不是大于 0 的整数像素数</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button：退出状态最多容纳 %1 个自定义按钮</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1：只能与 --progress 一起使用</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1：未知字段 &apos;%2&apos;（button、button-name、radio、verified、timeout）</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1（第 %2 行）；已跳过该行</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1：&apos;%2&apos; 既不是图标主题中的图标，也不是可读取的 PNG 或 SVG 文件</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: 不接受字段 &quot;screenshot&quot;：描述从不选择要写入的文件；请在命令行中给出 --screenshot</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>没有可显示的内容：请为对话框提供文本（--instruction、--content、--title、--footer、--expanded、--verify）、按钮（--button、--custom、--yes-no）、单选按钮（--radio）或 --progress，可通过选项或 --json 描述给出</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: 经典消息框 (--old-style) 在 --timeout 到时后以其自身的默认按钮关闭</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: 文件 &apos;%2&apos; 不存在</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; 不是普通文件</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: &apos;%2&apos; 大小超过 %3 字节</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: 与显示 (%2) 的连接已断开；对话框未得到回答
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>标准输出已关闭，回答将会丢失；若要丢弃回答，请使用 &gt;/dev/null</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>无法将回答写入标准输出: %1</translation>
    </message>
</context>
</TS>
