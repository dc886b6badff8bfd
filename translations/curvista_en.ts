<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
<context>
    <name>CommandLine</name>
    <message>
        <source>วิธีใช้: curvista [--version | --help] [ตัวเลือกของ Qt]</source>
        <extracomment>The first line of the answer to --help, and the last of a refused command line, in a terminal. Keep the program&apos;s name and the options as they are.</extracomment>
        <translation>Usage: curvista [--version | --help] [Qt options]</translation>
    </message>
    <message>
        <source>Curvista เขียนกราฟเส้นตรง y = mx + c และกราฟพาราโบลา y = ax^2 + bx + c
บนตารางสี่เหลี่ยมตั้งแต่ -35 ถึง +35 ใช้ภาษาไทย หรือภาษาอังกฤษเมื่อผู้ใช้เลือกไว้
โปรแกรมไม่เก็บแฟ้มใด ๆ นอกจาก --version และ --help แล้ว โปรแกรมรับตัวเลือก
ที่โปรแกรม Qt ทุกโปรแกรมรับ เช่น -platform, -style และ -reverse
</source>
        <extracomment>The answer to --help after its first line, in a terminal at most 80 characters wide. Keep the options, the equations and the numbers.</extracomment>
        <translation>Curvista draws straight lines y = mx + c and parabolas y = ax^2 + bx + c
on a square grid from -35 to +35. It speaks Thai, or English where your
language settings ask for English. It keeps no files. Besides --version
and --help it takes the options every Qt program takes, such as
-platform, -style and -reverse.
</translation>
    </message>
    <message>
        <source>ตัวเลือก &apos;%1&apos; ต้องมีค่าตามหลัง</source>
        <extracomment>Why a command line is refused, in a terminal; %1 is the option as typed.</extracomment>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>ไม่รู้จักอาร์กิวเมนต์ &apos;%1&apos;</source>
        <extracomment>Why a command line is refused, in a terminal; %1 is the argument as typed.</extracomment>
        <translation>unrecognised argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ExploreHandles</name>
    <message>
        <source>จุดตัดแกน y</source>
        <extracomment>A handle of the explored line, as a screen reader names it: its y-intercept.</extracomment>
        <translation>y-intercept</translation>
    </message>
    <message>
        <source>จุดบนเส้น</source>
        <extracomment>A handle of the explored line, as a screen reader names it: its point at x = 5.</extracomment>
        <translation>point on the line</translation>
    </message>
    <message>
        <source>จุดยอด</source>
        <extracomment>A handle of the explored parabola, as a screen reader names it: its vertex.</extracomment>
        <translation>vertex</translation>
    </message>
    <message>
        <source>จุดข้างจุดยอด</source>
        <extracomment>A handle of the explored parabola, as a screen reader names it: its point one unit right of the vertex.</extracomment>
        <translation>point beside the vertex</translation>
    </message>
    <message>
        <source>%1 (%2, %3): %4</source>
        <extracomment>The graph&apos;s accessible description while the keys move a handle of the explored curve: %1 the handle&apos;s name, %2 and %3 its x and y, %4 the curve&apos;s equation.</extracomment>
        <translation>%1 (%2, %3): %4</translation>
    </message>
</context>
<context>
    <name>ExportDialogs</name>
    <message>
        <source>ภาพ PNG ขนาดเท่าหน้าต่าง (*.png)</source>
        <extracomment>A kind of file in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>PNG image, the window&apos;s size (*.png)</translation>
    </message>
    <message>
        <source>ภาพ PNG ขนาด 2 เท่า (*.png)</source>
        <extracomment>A kind of file in the save dialog: twice the window&apos;s size.</extracomment>
        <translation>PNG image, twice the size (*.png)</translation>
    </message>
    <message>
        <source>ภาพ PNG ขนาด 4 เท่า (*.png)</source>
        <extracomment>A kind of file in the save dialog: four times the window&apos;s size.</extracomment>
        <translation>PNG image, four times the size (*.png)</translation>
    </message>
    <message>
        <source>ภาพเวกเตอร์ SVG (*.svg)</source>
        <extracomment>A kind of file in the save dialog.</extracomment>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>บันทึกภาพกราฟ</source>
        <extracomment>Title of the dialog that asks for a file to save the graph in.</extracomment>
        <translation>Save the graph</translation>
    </message>
    <message>
        <source>กราฟ.png</source>
        <extracomment>The file name the save dialog proposes.</extracomment>
        <translation>graph.png</translation>
    </message>
    <message>
        <source>พิมพ์กราฟ</source>
        <extracomment>Title of the dialog that asks for a printer.</extracomment>
        <translation>Print the graph</translation>
    </message>
    <message>
        <source>เอกสาร PDF หน้ากระดาษ A4 (*.pdf)</source>
        <extracomment>The save kind that writes the printed page, graph and equations, as a PDF file.</extracomment>
        <translation>PDF document, A4 page (*.pdf)</translation>
    </message>
    <message>
        <source>บันทึกบทเรียน</source>
        <extracomment>Title of the dialog that asks for a file to save the lesson in.</extracomment>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <source>บทเรียน.curvista</source>
        <extracomment>The file name the dialog that saves a lesson proposes.</extracomment>
        <translation>lesson.curvista</translation>
    </message>
    <message>
        <source>เปิดบทเรียน</source>
        <extracomment>Title of the dialog that asks for a lesson file to open.</extracomment>
        <translation>Open a lesson</translation>
    </message>
    <message>
        <source>บทเรียน Curvista (*.curvista)</source>
        <extracomment>The kind of file lessons are, in the lesson dialogs; keep the pattern in brackets.</extracomment>
        <translation>Curvista lessons (*.curvista)</translation>
    </message>
    <message>
        <source>บันทึกเสียงของเส้นกราฟ</source>
        <extracomment>Title of the dialog that asks for a file to save the curve&apos;s sound in.</extracomment>
        <translation>Save the Curve&apos;s Sound</translation>
    </message>
    <message>
        <source>เสียง WAVE (*.wav)</source>
        <extracomment>The kind of file the curve&apos;s sound is saved as; keep the pattern in brackets.</extracomment>
        <translation>WAVE sound (*.wav)</translation>
    </message>
    <message>
        <source>เส้นกราฟ.wav</source>
        <extracomment>The file name the dialog that saves the curve&apos;s sound proposes.</extracomment>
        <translation>curve.wav</translation>
    </message>
</context>
<context>
    <name>GraphPage</name>
    <message>
        <source>(วาดไม่ครบ: ข้อผิดพลาดหยุดการวาดกลางทาง)</source>
        <extracomment>After a parabola in the printed list whose drawing an error stopped.</extracomment>
        <translation>(not drawn in full: an error stopped the drawing)</translation>
    </message>
    <message>
        <source>th_TH</source>
        <extracomment>The locale the date under the printed graph is written in: this translation&apos;s language and country.</extracomment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>วันที่ %1</source>
        <extracomment>Under the printed graph; %1 is the date.</extracomment>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>      x = %1      y = %2</source>
        <extracomment>A row of the table of values printed under its curve&apos;s equation: %1 is x, %2 y (or &quot;—&quot; beyond the grid).</extracomment>
        <translation>      x = %1      y = %2</translation>
    </message>
</context>
<context>
    <name>KeyPoints</name>
    <message>
        <source>จุดยอด</source>
        <extracomment>In the graph&apos;s tooltip and the printed list: the parabola&apos;s vertex, followed by its coordinates.</extracomment>
        <translation>vertex</translation>
    </message>
    <message>
        <source>รากของสมการ</source>
        <extracomment>In the graph&apos;s tooltip and the printed list: a root of the parabola&apos;s equation, followed by its coordinates.</extracomment>
        <translation>root</translation>
    </message>
    <message>
        <source>จุดตัดแกน y</source>
        <extracomment>In the graph&apos;s tooltip and the printed list: where the curve crosses the y axis.</extracomment>
        <translation>y-intercept</translation>
    </message>
    <message>
        <source>จุดตัดแกน x</source>
        <extracomment>In the graph&apos;s tooltip and the printed list: where the line crosses the x axis.</extracomment>
        <translation>x-intercept</translation>
    </message>
    <message>
        <source>จุดตัด</source>
        <extracomment>In the graph&apos;s tooltip and the printed list: where two drawn curves cross.</extracomment>
        <translation>intersection</translation>
    </message>
    <message>
        <source>%1 ≈ %2</source>
        <extracomment>A key point&apos;s coordinate in the graph&apos;s tooltip and the printed list: %1 its exact form, such as &quot;(−3 + √5)/2&quot; or &quot;−1/3&quot;, %2 the same to two decimals.</extracomment>
        <translation>%1 ≈ %2</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>เส้นที่ %1 ไม่มีค่า %2</source>
        <extracomment>A lesson file&apos;s fault: %1 is the curve&apos;s number, %2 the coefficient&apos;s name.</extracomment>
        <translation>curve %1 has no value of %2</translation>
    </message>
    <message>
        <source>ค่า %2 ของเส้นที่ %1 ไม่ใช่ตัวเลข</source>
        <extracomment>A lesson file&apos;s fault: %1 is the curve&apos;s number, %2 the coefficient&apos;s name.</extracomment>
        <translation>the %2 of curve %1 is not a number</translation>
    </message>
    <message>
        <source>ค่า %2 ของเส้นที่ %1 เกินช่วงที่วาดได้</source>
        <extracomment>A lesson file&apos;s fault: the number is too large to draw.</extracomment>
        <translation>the %2 of curve %1 is too large to draw</translation>
    </message>
    <message>
        <source>เส้นที่ %1 ไม่ใช่เส้นตรงหรือพาราโบลา</source>
        <extracomment>A lesson file&apos;s fault: a curve is neither a line nor a parabola.</extracomment>
        <translation>curve %1 is neither a line nor a parabola</translation>
    </message>
    <message>
        <source>ไม่ใช่ไฟล์ JSON (ที่ตำแหน่ง %1: %2)</source>
        <extracomment>A lesson file&apos;s fault: %1 is the position, %2 Qt&apos;s description.</extracomment>
        <translation>not a JSON file (at position %1: %2)</translation>
    </message>
    <message>
        <source>ไม่ใช่ไฟล์บทเรียนของ Curvista</source>
        <extracomment>A lesson file&apos;s fault: the file is some other kind of JSON.</extracomment>
        <translation>not a Curvista lesson</translation>
    </message>
    <message>
        <source>ไฟล์บทเรียนรุ่น %1 ใหม่กว่าที่โปรแกรมนี้อ่านได้</source>
        <extracomment>A lesson file&apos;s fault: %1 is the file&apos;s version.</extracomment>
        <translation>a lesson of version %1, later than this program reads</translation>
    </message>
    <message>
        <source>สีทั้งสี่ในไฟล์ไม่ครบหรือไม่ถูกต้อง</source>
        <extracomment>A lesson file&apos;s fault: the four colours must be given as #rrggbb.</extracomment>
        <translation>the four colours are missing or not valid</translation>
    </message>
    <message>
        <source>ไม่มีรายการเส้นกราฟ</source>
        <extracomment>A lesson file&apos;s fault: there is no list of curves.</extracomment>
        <translation>no list of curves</translation>
    </message>
    <message>
        <source>มีเส้นกราฟ %1 เส้น เกิน %2 เส้นที่เปิดได้</source>
        <extracomment>A lesson file&apos;s fault: %1 curves are more than %2, the most a lesson may hold.</extracomment>
        <translation>%1 curves, more than the %2 a lesson may hold</translation>
    </message>
    <message>
        <source>เปิดบทเรียน %1 ไม่ได้: %2</source>
        <extracomment>A runtime error&apos;s message about a lesson file: %1 is the file, %2 what is wrong.</extracomment>
        <translation>Cannot open the lesson %1: %2</translation>
    </message>
    <message>
        <source>บันทึกบทเรียน %1 ไม่ได้: %2</source>
        <extracomment>A runtime error&apos;s message: %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Cannot save the lesson %1: %2</translation>
    </message>
    <message>
        <source>เป็นโฟลเดอร์ ไม่ใช่ไฟล์</source>
        <extracomment>A lesson file&apos;s fault: the name is a folder&apos;s.</extracomment>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>ไฟล์ใหญ่เกิน %1 MB</source>
        <extracomment>A lesson file&apos;s fault: %1 is the most, in megabytes, a lesson file may have.</extracomment>
        <translation>larger than %1 MB</translation>
    </message>
    <message>
        <source>รายการที่ %1 ต้องมีรายการจุดไม่เกิน %2 จุด</source>
        <extracomment>A lesson file&apos;s fault: %1 is the entry&apos;s number, %2 the most points an entry may hold.</extracomment>
        <translation>entry %1 must have a list of at most %2 points</translation>
    </message>
    <message>
        <source>จุดในรายการที่ %1 ต้องเป็นคู่ [x, y] ที่อยู่ระหว่าง -35 ถึง 35</source>
        <extracomment>A lesson file&apos;s fault: %1 is the entry&apos;s number.</extracomment>
        <translation>the points of entry %1 must be pairs [x, y] between -35 and 35</translation>
    </message>
    <message>
        <source>ค่า %1 ที่ให้สำรวจต้องมีค่า ช่วง และช่วงห่างเป็นตัวเลข</source>
        <extracomment>A lesson file&apos;s fault: %1 is the name of a coefficient to explore.</extracomment>
        <translation>the %1 to explore needs a value, a range and a step, each a number</translation>
    </message>
    <message>
        <source>ช่วงของค่า %1 ที่ให้สำรวจ: %2</source>
        <extracomment>A lesson file&apos;s fault: %1 is the name of a coefficient to explore, %2 what is wrong with its range.</extracomment>
        <translation>the range of the %1 to explore: %2</translation>
    </message>
    <message>
        <source>ค่า %1 ที่ให้สำรวจอยู่นอกช่วงของมัน</source>
        <extracomment>A lesson file&apos;s fault: %1 is the name of a coefficient to explore.</extracomment>
        <translation>the %1 to explore lies outside its range</translation>
    </message>
    <message>
        <source>เส้นที่ให้สำรวจไม่ใช่เส้นตรงหรือพาราโบลา</source>
        <extracomment>A lesson file&apos;s fault: the curve to explore is neither a line nor a parabola.</extracomment>
        <translation>the curve to explore is neither a line nor a parabola</translation>
    </message>
    <message>
        <source>เส้นที่ %1 ที่ให้สำรวจไม่มีในบทเรียนหรือเป็นเส้นคนละชนิด</source>
        <extracomment>A lesson file&apos;s fault: %1 is the place, among the lesson&apos;s curves, of the curve to explore.</extracomment>
        <translation>curve %1, the one to explore, is not in the lesson or is of another kind</translation>
    </message>
</context>
<context>
    <name>LessonLink</name>
    <message>
        <source>ลิงก์ไม่ครบหรือเสียหาย</source>
        <extracomment>A lesson link&apos;s fault: the part after &quot;#&quot; of the page&apos;s address is damaged.</extracomment>
        <translation>the link is incomplete or damaged</translation>
    </message>
</context>
<context>
    <name>RangeBoxes</name>
    <message>
        <source>ใส่ตัวเลข</source>
        <extracomment>Beside a box of the table of values or of the Explore Curve window that holds no number.</extracomment>
        <translation>Enter a number</translation>
    </message>
    <message>
        <source>ต้องอยู่ระหว่าง -%1 ถึง %1</source>
        <extracomment>Beside the &quot;from&quot; or &quot;to&quot; box of a range: %1 is the largest size an end may have.</extracomment>
        <translation>Must be from -%1 to %1</translation>
    </message>
    <message>
        <source>ต้องไม่น้อยกว่าค่าเริ่มต้น</source>
        <extracomment>Beside the &quot;to&quot; box of a range, when it is below &quot;from&quot;.</extracomment>
        <translation>Must not be below the start</translation>
    </message>
    <message>
        <source>ช่วงห่างต้องมากกว่า 0</source>
        <extracomment>Beside the step box of a range.</extracomment>
        <translation>The step must be greater than 0</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <extracomment>A runtime error&apos;s message.</extracomment>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A runtime error&apos;s message: a number too large, typically a coefficient too large to draw.</extracomment>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>A runtime error&apos;s message.</extracomment>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <extracomment>A runtime error&apos;s message.</extracomment>
        <translation>Path/File access error</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <extracomment>A runtime error&apos;s message: a window cannot be shown modally while it is already shown.</extracomment>
        <translation>Form already displayed; can&apos;t show modally</translation>
    </message>
    <message>
        <source>Printer error</source>
        <extracomment>A runtime error&apos;s message.</extracomment>
        <translation>Printer error</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <extracomment>A runtime error&apos;s message.</extracomment>
        <translation>Application-defined or object-defined error</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The report of a runtime error in its message box: %1 is the error&apos;s number, %2 its message.</extracomment>
        <translation>Run-time error &apos;%1&apos;:

%2</translation>
    </message>
</context>
<context>
    <name>SaveGraph</name>
    <message>
        <source>write error</source>
        <extracomment>Why a save failed, when the system gives no reason.</extracomment>
        <translation>write error</translation>
    </message>
    <message>
        <source>บันทึกภาพกราฟลงแฟ้มนี้ไม่ได้:
%1

(%2)</source>
        <extracomment>A runtime error&apos;s message: %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Could not save the graph in this file:
%1

(%2)</translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>บันทึกเสียง %1 ไม่ได้: %2</source>
        <extracomment>A runtime error&apos;s message: %1 is the sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Cannot save the sound %1: %2</translation>
    </message>
</context>
<context>
    <name>TableOfValues</name>
    <message>
        <source>เกิน %1 แถว: เพิ่มช่วงห่าง</source>
        <extracomment>Beside the step box of the table of values: %1 is the most rows a table has.</extracomment>
        <translation>More than %1 rows: make the step larger</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>%1: x = %2, y = %3</source>
        <extracomment>The trace marker&apos;s text and the graph&apos;s accessible description: %1 the curve&apos;s equation, %2 and %3 x and y.</extracomment>
        <translation>%1: x = %2, y = %3</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Option</source>
        <extracomment>The menu item that opens the colour dialog; &amp; marks its access key (Alt+O).</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The menu item that ends the program; &amp; marks its access key (Alt+X).</extracomment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>กราฟเส้นตรง</source>
        <extracomment>The button that opens the straight-line dialog; at most 109 pixels.</extracomment>
        <translation>Straight line</translation>
    </message>
    <message>
        <source>กราฟพาราโบลา</source>
        <extracomment>The button that opens the parabola dialog; at most 109 pixels.</extracomment>
        <translation>Parabola</translation>
    </message>
    <message>
        <source>ลบทั้งหมด</source>
        <extracomment>The words on the control panel&apos;s clear button, a picture, beside an eraser: one line of at most 70 pixels. The button&apos;s name too.</extracomment>
        <translation>Clear all</translation>
    </message>
</context>
<context>
    <name>frmExplore</name>
    <message>
        <source>จาก :</source>
        <extracomment>Before the box for the smallest value of a coefficient in Explore Curve; at most 40 pixels.</extracomment>
        <translation>From:</translation>
    </message>
    <message>
        <source>ถึง :</source>
        <extracomment>Before the box for the largest value of a coefficient in Explore Curve; at most 32 pixels.</extracomment>
        <translation>To:</translation>
    </message>
    <message>
        <source>ช่วงห่าง :</source>
        <extracomment>Before the box for the step of a coefficient in Explore Curve; at most 72 pixels.</extracomment>
        <translation>Step:</translation>
    </message>
    <message>
        <source>วาดเส้นนี้</source>
        <extracomment>The button that draws the explored curve on the graph; at most 120 pixels.</extracomment>
        <translation>Draw This Curve</translation>
    </message>
    <message>
        <source>แทนเส้นเดิม</source>
        <extracomment>The button that puts the explored curve in place of the drawn curve it started from; at most 120 pixels.</extracomment>
        <translation>Replace the Curve</translation>
    </message>
    <message>
        <source>ปิดหน้าต่างนี้</source>
        <extracomment>The button that closes Explore Curve; at most 120 pixels.</extracomment>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>สำรวจเส้นกราฟ</source>
        <extracomment>Title of the window whose sliders move a curve&apos;s coefficients.</extracomment>
        <translation>Explore Curve</translation>
    </message>
    <message>
        <source>ค่า %1</source>
        <extracomment>The accessible name of the box of a coefficient&apos;s value in Explore Curve: %1 is its letter.</extracomment>
        <translation>Value of %1</translation>
    </message>
    <message>
        <source>%1 จาก</source>
        <extracomment>The accessible name of the box of a coefficient&apos;s smallest value: %1 is its letter.</extracomment>
        <translation>%1 from</translation>
    </message>
    <message>
        <source>%1 ถึง</source>
        <extracomment>The accessible name of the box of a coefficient&apos;s largest value: %1 is its letter.</extracomment>
        <translation>%1 to</translation>
    </message>
    <message>
        <source>ช่วงห่างของ %1</source>
        <extracomment>The accessible name of the box of a coefficient&apos;s step: %1 is its letter.</extracomment>
        <translation>Step of %1</translation>
    </message>
    <message>
        <source>เล่น</source>
        <extracomment>The button that sweeps a coefficient back and forth over its range in Explore Curve; at most 48 pixels.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>เล่นค่า %1</source>
        <extracomment>The accessible name of the button that sweeps a coefficient in Explore Curve: %1 is its letter.</extracomment>
        <translation>Play %1</translation>
    </message>
    <message>
        <source>หยุด</source>
        <extracomment>The play button of Explore Curve while its coefficient is swept; at most 48 pixels.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>เส้นตรง</source>
        <extracomment>In the list of Explore Curve&apos;s kinds of curve: y = mx + c.</extracomment>
        <translation>Line</translation>
    </message>
    <message>
        <source>พาราโบลา</source>
        <extracomment>In the list of Explore Curve&apos;s kinds of curve: y = ax² + bx + c.</extracomment>
        <translation>Parabola</translation>
    </message>
    <message>
        <source>ชนิดของเส้นกราฟ</source>
        <extracomment>The accessible name of the list of kinds of curve in Explore Curve.</extracomment>
        <translation>Kind of curve</translation>
    </message>
    <message>
        <source>ความเร็ว :</source>
        <extracomment>Before the list of play&apos;s speeds in Explore Curve; at most 48 pixels.</extracomment>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>ช้า</source>
        <extracomment>In the list of play&apos;s speeds in Explore Curve: a sweep in eight seconds.</extracomment>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ปกติ</source>
        <extracomment>In the list of play&apos;s speeds in Explore Curve: a sweep in four seconds.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>เร็ว</source>
        <extracomment>In the list of play&apos;s speeds in Explore Curve: a sweep in two seconds.</extracomment>
        <translation>Fast</translation>
    </message>
    <message>
        <source>ความเร็วในการเล่น</source>
        <extracomment>The accessible name of the list of play&apos;s speeds in Explore Curve.</extracomment>
        <translation>Playing speed</translation>
    </message>
    <message>
        <source>หยุดค่า %1</source>
        <extracomment>The accessible name of the button that pauses a coefficient&apos;s sweep in Explore Curve: %1 is its letter.</extracomment>
        <translation>Pause %1</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>คัดลอกภาพกราฟ</source>
        <extracomment>The graph window&apos;s menu (right button or Menu key): copies the graph as a picture.</extracomment>
        <translation>Copy the graph</translation>
    </message>
    <message>
        <source>บันทึกภาพกราฟ…</source>
        <extracomment>The graph window&apos;s menu: asks for a file to save the graph in.</extracomment>
        <translation>Save the graph…</translation>
    </message>
    <message>
        <source>พิมพ์กราฟ…</source>
        <extracomment>The graph window&apos;s menu: asks for a printer to print the graph on.</extracomment>
        <translation>Print the graph…</translation>
    </message>
    <message>
        <source>พิมพ์กราฟไม่ได้: เครื่องพิมพ์ไม่พร้อม</source>
        <extracomment>A runtime error&apos;s message, when printing cannot start.</extracomment>
        <translation>Could not print the graph: the printer is not ready</translation>
    </message>
    <message>
        <source>พิมพ์กราฟไม่ได้</source>
        <extracomment>A runtime error&apos;s message, when printing fails on the way.</extracomment>
        <translation>Could not print the graph</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <extracomment>The tooltip on the graph: the equation&apos;s x and y under the pointer, each to at most two decimals.</extracomment>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>บันทึกบทเรียน…</source>
        <extracomment>The graph window&apos;s menu: saves the equations drawn and the colours as a lesson file.</extracomment>
        <translation>Save Lesson…</translation>
    </message>
    <message>
        <source>เปิดบทเรียน…</source>
        <extracomment>The graph window&apos;s menu: opens a lesson file, replacing what the graph shows.</extracomment>
        <translation>Open Lesson…</translation>
    </message>
    <message>
        <source>เลิกทำ</source>
        <extracomment>The graph window&apos;s menu: takes back the last curve drawn or the last clearing.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>ทำซ้ำ</source>
        <extracomment>The graph window&apos;s menu: draws again what was taken back.</extracomment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>แสดงจุดสำคัญ</source>
        <extracomment>The graph window&apos;s menu: marks the vertex, roots and crossings of every curve drawn.</extracomment>
        <translation>Show Key Points</translation>
    </message>
    <message>
        <source>แสดงเส้นกราฟขณะพิมพ์</source>
        <extracomment>The graph window&apos;s menu: sketches the curve an equation dialog describes, as its numbers are typed.</extracomment>
        <translation>Show Curve While Typing</translation>
    </message>
    <message>
        <source>ตารางค่า…</source>
        <extracomment>The graph window&apos;s menu: opens the table of x and y values of a drawn curve.</extracomment>
        <translation>Table of Values…</translation>
    </message>
    <message>
        <source>ไล่ค่า</source>
        <extracomment>The graph window&apos;s menu: a marker that the arrow keys move along a drawn curve, reading out x and y.</extracomment>
        <translation>Trace</translation>
    </message>
    <message>
        <source>คัดลอกลิงก์ของกราฟนี้</source>
        <extracomment>The graph window&apos;s menu, in a browser: copies the page&apos;s address with this graph&apos;s lesson in it.</extracomment>
        <translation>Copy Link to This Graph</translation>
    </message>
    <message>
        <source>สำรวจเส้นกราฟ…</source>
        <extracomment>The graph window&apos;s menu: opens sliders that move the coefficients of the curve under the pointer.</extracomment>
        <translation>Explore Curve…</translation>
    </message>
    <message>
        <source>ฟังเส้นกราฟ</source>
        <extracomment>The graph window&apos;s menu: the trace sounds the curve, its height as pitch; Space plays the whole curve.</extracomment>
        <translation>Hear the Graph</translation>
    </message>
    <message>
        <source>ไม่มีอุปกรณ์เสียง: %1</source>
        <extracomment>Beside the trace: the graph cannot be heard; the reason follows.</extracomment>
        <translation>No sound device: %1</translation>
    </message>
    <message>
        <source>เล่นทั้งเส้นใน %1 วินาที</source>
        <extracomment>Beside the trace: how long playing the curve across the whole grid now takes.</extracomment>
        <translation>Plays the whole curve in %1 s</translation>
    </message>
    <message>
        <source>ความดัง %1%</source>
        <extracomment>Beside the trace: the loudness of the graph&apos;s sound, 0 to 100 percent.</extracomment>
        <translation>Volume %1%</translation>
    </message>
    <message>
        <source>บันทึกเสียงของเส้นกราฟ…</source>
        <extracomment>The graph window&apos;s menu: saves the sound of the whole curve traced (or the last drawn) as a WAVE file.</extracomment>
        <translation>Save the Curve&apos;s Sound…</translation>
    </message>
</context>
<context>
    <name>frmLinear</name>
    <message>
        <source>เขียนกราฟเส้นตรง</source>
        <extracomment>Title of the straight-line dialog.</extracomment>
        <translation>Draw a straight line</translation>
    </message>
    <message>
        <source>รูปมาตรฐาน :</source>
        <extracomment>Before the equation y = mx + c; one line of at most 73 pixels.</extracomment>
        <translation>Standard form:</translation>
    </message>
    <message>
        <source>สมการปัจจุบัน :</source>
        <extracomment>Before the equation as typed in the boxes below; one line of at most 81 pixels.</extracomment>
        <translation>Your equation:</translation>
    </message>
    <message>
        <source>กำหนดค่า m (สามารถเป็นทศนิยมได้ ) : </source>
        <extracomment>Before the box for the slope m, which also takes it as its name; one line of at most 193 pixels.</extracomment>
        <translation>Value of m (decimals allowed):</translation>
    </message>
    <message>
        <source>กำหนดค่า c (สามารถเป็นทศนิยมได้ ) : </source>
        <extracomment>Before the box for the intercept c, which also takes it as its name; one line of at most 193 pixels.</extracomment>
        <translation>Value of c (decimals allowed):</translation>
    </message>
    <message>
        <source>เขียนกราฟ</source>
        <extracomment>The button that draws the line (Enter presses it); at most 133 pixels.</extracomment>
        <translation>Draw the graph</translation>
    </message>
    <message>
        <source>ปิดหน้าต่างนี้</source>
        <extracomment>The button that closes the dialog; at most 133 pixels.</extracomment>
        <translation>Close this window</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Version 1.00</source>
        <extracomment>Under the splash window&apos;s banner, at the right; one line of at most 81 pixels.</extracomment>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>Developer : Orvandel</source>
        <extracomment>Under the splash window&apos;s banner, at the left; one line of at most 329 pixels.</extracomment>
        <translation>Developer: Orvandel</translation>
    </message>
</context>
<context>
    <name>frmOpt</name>
    <message>
        <source>Option</source>
        <extracomment>Title of the colour dialog, which the control panel&apos;s menu item opens.</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>กำหนดสี</source>
        <extracomment>Title of the frame around the four colour boxes; at most 120 pixels.</extracomment>
        <translation>Colours</translation>
    </message>
    <message>
        <source>แกน x , y :</source>
        <extracomment>Before the axes&apos; colour box; one line of at most 57 pixels.</extracomment>
        <translation>x, y axes:</translation>
    </message>
    <message>
        <source>สีแกน x , y</source>
        <extracomment>The axes&apos; colour box, as a screen reader names it.</extracomment>
        <translation>Colour of the x, y axes</translation>
    </message>
    <message>
        <source>เส้นกริด :</source>
        <extracomment>Before the grid lines&apos; colour box; one line of at most 49 pixels.</extracomment>
        <translation>Grid lines:</translation>
    </message>
    <message>
        <source>สีเส้นกริด</source>
        <extracomment>The grid lines&apos; colour box, as a screen reader names it.</extracomment>
        <translation>Colour of the grid lines</translation>
    </message>
    <message>
        <source>เส้นกราฟ :</source>
        <extracomment>Before the curves&apos; colour box; one line of at most 57 pixels.</extracomment>
        <translation>Curves:</translation>
    </message>
    <message>
        <source>สีเส้นกราฟ</source>
        <extracomment>The curves&apos; colour box, as a screen reader names it.</extracomment>
        <translation>Colour of the curves</translation>
    </message>
    <message>
        <source>สีพื้นหลัง :</source>
        <extracomment>Before the background&apos;s colour box; one line of at most 49 pixels.</extracomment>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>สีพื้นหลัง</source>
        <extracomment>The background&apos;s colour box, as a screen reader names it.</extracomment>
        <translation>Colour of the paper</translation>
    </message>
    <message>
        <source>ตกลง</source>
        <extracomment>The button that keeps the colours chosen; at most 69 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ยกเลิก</source>
        <extracomment>The button that forgets the colours chosen; at most 69 pixels.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>    สีทั้งหมดจะเปลี่ยนไปตามที่เลือก หลังจากกดปุ่ม &quot;ลบทั้งหมด&quot;</source>
        <extracomment>The note at the bottom of the colour dialog: two lines of at most 233 pixels, after four blanks. In quotes, the words on the control panel&apos;s clear button, exactly as that button shows them.</extracomment>
        <translation>    The colours you choose appear after you press &quot;Clear all&quot;.</translation>
    </message>
</context>
<context>
    <name>frmPara</name>
    <message>
        <source>เขียนกราฟพาราโบลา</source>
        <extracomment>Title of the parabola dialog.</extracomment>
        <translation>Draw a parabola</translation>
    </message>
    <message>
        <source>รูปมาตรฐาน :</source>
        <extracomment>Before the equation y = ax² + bx + c; one line of at most 73 pixels.</extracomment>
        <translation>Standard form:</translation>
    </message>
    <message>
        <source>ยกกำลังสอง (รูปมาตรฐาน)</source>
        <extracomment>What a screen reader says for the small 2 of x² in the standard form.</extracomment>
        <translation>squared (standard form)</translation>
    </message>
    <message>
        <source>สมการปัจจุบัน :</source>
        <extracomment>Before the equation as typed in the boxes below; one line of at most 81 pixels.</extracomment>
        <translation>Your equation:</translation>
    </message>
    <message>
        <source>ยกกำลังสอง (สมการปัจจุบัน)</source>
        <extracomment>What a screen reader says for the small 2 of x² in the equation as typed.</extracomment>
        <translation>squared (your equation)</translation>
    </message>
    <message>
        <source>กำหนดค่า a (สามารถเป็นทศนิยมได้ ) : </source>
        <extracomment>Before the box for a, which also takes it as its name; one line of at most 193 pixels.</extracomment>
        <translation>Value of a (decimals allowed):</translation>
    </message>
    <message>
        <source>กำหนดค่า b (สามารถเป็นทศนิยมได้ ) : </source>
        <extracomment>Before the box for b, which also takes it as its name; one line of at most 193 pixels.</extracomment>
        <translation>Value of b (decimals allowed):</translation>
    </message>
    <message>
        <source>กำหนดค่า c (สามารถเป็นทศนิยมได้ ) : </source>
        <extracomment>Before the box for c, which also takes it as its name; one line of at most 193 pixels.</extracomment>
        <translation>Value of c (decimals allowed):</translation>
    </message>
    <message>
        <source>เขียนกราฟ</source>
        <extracomment>The button that draws the parabola (Enter presses it); at most 133 pixels.</extracomment>
        <translation>Draw the graph</translation>
    </message>
    <message>
        <source>ปิดหน้าต่างนี้</source>
        <extracomment>The button that closes the dialog; at most 133 pixels.</extracomment>
        <translation>Close this window</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>ตารางค่า</source>
        <extracomment>Title of the table of values.</extracomment>
        <translation>Table of Values</translation>
    </message>
    <message>
        <source>เส้นกราฟ :</source>
        <extracomment>Before the list of the drawn curves; at most 78 pixels.</extracomment>
        <translation>Curve:</translation>
    </message>
    <message>
        <source>x ตั้งแต่ :</source>
        <extracomment>Before the box for the first x of the table; at most 78 pixels.</extracomment>
        <translation>x from:</translation>
    </message>
    <message>
        <source>x ถึง :</source>
        <extracomment>Before the box for the last x of the table; at most 78 pixels.</extracomment>
        <translation>x to:</translation>
    </message>
    <message>
        <source>ช่วงห่าง :</source>
        <extracomment>Before the box for the step between the table&apos;s x values; at most 78 pixels.</extracomment>
        <translation>Step:</translation>
    </message>
    <message>
        <source>เขียนจุด</source>
        <extracomment>The button that marks the table&apos;s points on the graph; at most 96 pixels.</extracomment>
        <translation>Plot the Points</translation>
    </message>
    <message>
        <source>คัดลอกตาราง</source>
        <extracomment>The button that copies the table as text; at most 96 pixels.</extracomment>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>ปิดหน้าต่างนี้</source>
        <extracomment>The button that closes the table; at most 96 pixels.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>ยังไม่ได้เขียนกราฟ</source>
        <extracomment>Shown in the list of curves while none is drawn.</extracomment>
        <translation>No curve drawn yet</translation>
    </message>
    <message>
        <source>เส้นกราฟ</source>
        <extracomment>The accessible name of the list of drawn curves.</extracomment>
        <translation>Curve</translation>
    </message>
    <message>
        <source>ตารางค่า x และ y</source>
        <extracomment>The accessible name of the table of x and y values.</extracomment>
        <translation>Table of x and y values</translation>
    </message>
    <message>
        <source>x ตั้งแต่</source>
        <extracomment>The accessible name of the box for the first x of the table.</extracomment>
        <translation>x from</translation>
    </message>
    <message>
        <source>x ถึง</source>
        <extracomment>The accessible name of the box for the last x of the table.</extracomment>
        <translation>x to</translation>
    </message>
    <message>
        <source>ช่วงห่าง</source>
        <extracomment>The accessible name of the box for the step between x values.</extracomment>
        <translation>Step</translation>
    </message>
    <message>
        <source>y = %1 (อยู่นอกกราฟ)</source>
        <extracomment>The tooltip of a y beyond the grid, shown as &quot;—&quot; in the table; %1 is its value.</extracomment>
        <translation>y = %1 (beyond the grid)</translation>
    </message>
    <message>
        <source>สำรวจเส้นกราฟนี้…</source>
        <extracomment>The table&apos;s context-menu command that opens Explore Curve on the chosen curve.</extracomment>
        <translation>Explore This Curve…</translation>
    </message>
</context>
<context>
    <name>graph::Exploration</name>
    <message>
        <source>ช่วงห่างเล็กเกินไป</source>
        <extracomment>Beside the step box of the Explore Curve window: the step is too small for the range.</extracomment>
        <translation>The step is too small</translation>
    </message>
    <message>
        <source>ไม่มีค่าใดในช่วงนี้</source>
        <extracomment>Beside the step box of the Explore Curve window: no step of this size lands inside the range.</extracomment>
        <translation>No step lands in this range</translation>
    </message>
    <message>
        <source>ต้องอยู่ระหว่าง %1 ถึง %2</source>
        <extracomment>Beside a coefficient&apos;s box in the Explore Curve window: %1 and %2 are the ends of its range.</extracomment>
        <translation>Must be from %1 to %2</translation>
    </message>
</context>
<context>
    <name>graph::GraphDocument</name>
    <message>
        <source>เปลี่ยนสี</source>
        <extracomment>The step the Undo command names after a colour change in the colour dialog.</extracomment>
        <translation>Change Colours</translation>
    </message>
    <message>
        <source>เปิดบทเรียน</source>
        <extracomment>The step the Undo command names after a lesson file was opened.</extracomment>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>จากลิงก์</source>
        <extracomment>Names a lesson opened from the page&apos;s address, in &quot;Cannot open lesson %1: …&quot;.</extracomment>
        <translation>from the link</translation>
    </message>
</context>
<context>
    <name>graph::GraphModel</name>
    <message>
        <source>เขียนจุด</source>
        <extracomment>The step the Undo command names after a point was drawn.</extracomment>
        <translation>Plot Point</translation>
    </message>
    <message>
        <source>เขียนส่วนของเส้นตรง</source>
        <extracomment>The step the Undo command names after a segment was drawn.</extracomment>
        <translation>Plot Segment</translation>
    </message>
    <message>
        <source>เขียนกราฟเส้นตรง</source>
        <extracomment>The step the Undo command names after a straight line was drawn.</extracomment>
        <translation>Draw Line</translation>
    </message>
    <message>
        <source>เขียนกราฟพาราโบลา</source>
        <extracomment>The step the Undo command names after a parabola was drawn.</extracomment>
        <translation>Draw Parabola</translation>
    </message>
    <message>
        <source>ลบทั้งหมด</source>
        <extracomment>The step the Undo command names after the clear button wiped the graph.</extracomment>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>เขียนจุดจากตาราง</source>
        <extracomment>The step the Undo command names after the points of a table of values were plotted.</extracomment>
        <translation>Plot the Points</translation>
    </message>
    <message>
        <source>แทนเส้นกราฟ</source>
        <extracomment>The step the Undo command names after a drawn curve was replaced by the one explored.</extracomment>
        <translation>Replace Curve</translation>
    </message>
</context>
</TS>
