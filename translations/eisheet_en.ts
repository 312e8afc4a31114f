<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DataLines</name>
    <message>
        <source>  负载磁通密度   B=</source>
        <translation>  Flux density (load)  B=</translation>
    </message>
    <message>
        <source>  实际电压调整率 U2%=</source>
        <translation>  Actual regulation U2%=</translation>
    </message>
    <message>
        <source>  初  级  电  压 U1 = </source>
        <translation>  Primary voltage     U1 = </translation>
    </message>
    <message>
        <source>  频          率  F = </source>
        <translation>  Frequency            F = </translation>
    </message>
    <message>
        <source>  输  出  功  率 P2=</source>
        <translation>  Output power        P2=</translation>
    </message>
    <message>
        <source> 铜    损 Pm=</source>
        <translation> Copper loss  Pm=</translation>
    </message>
    <message>
        <source> 铁心重量 Gc=</source>
        <translation> Core weight  Gc=</translation>
    </message>
    <message>
        <source> 铁    损 Pc=</source>
        <translation> Iron loss    Pc=</translation>
    </message>
    <message>
        <source>铁心片规格 EI=</source>
        <translation>Lamination   EI=</translation>
    </message>
    <message>
        <source>铁心迭厚   H=</source>
        <translation>Core stack    H=</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>类型不匹配</source>
        <translation>Type mismatch</translation>
    </message>
    <message>
        <source>除数为零</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>无效参数</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>未知的铁心规格</source>
        <translation>Unknown size</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Printer failure</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>字段 (field): </source>
        <translation>Field: </translation>
    </message>
    <message>
        <source>在 “%1” 中</source>
        <translation>in “%1”</translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>输出功率(瓦)</source>
        <translation>Output power (W)</translation>
    </message>
    <message>
        <source>铁心重量(Kg)</source>
        <translation>Core weight (kg)</translation>
    </message>
    <message>
        <source>联系人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>传真</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>初级槽满率 K1</source>
        <translation>Primary fill factor K1</translation>
    </message>
    <message>
        <source>次级槽满率 K2</source>
        <translation>Secondary fill factor K2</translation>
    </message>
    <message>
        <source>输入初级匝数</source>
        <translation>Primary turns (input)</translation>
    </message>
    <message>
        <source>铁心尺寸 EI</source>
        <translation>Core size EI</translation>
    </message>
    <message>
        <source>铁心迭厚</source>
        <translation>Core stack</translation>
    </message>
    <message>
        <source>磁通密度(T)</source>
        <translation>Flux density (T)</translation>
    </message>
    <message>
        <source>铜损(W)</source>
        <translation>Copper loss (W)</translation>
    </message>
    <message>
        <source>工作频率(Hz)</source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>空载电流(mA)</source>
        <translation>No-load current (mA)</translation>
    </message>
    <message>
        <source>实际电压调整率(%)</source>
        <translation>Actual voltage regulation (%)</translation>
    </message>
    <message>
        <source>铁损(W)</source>
        <translation>Iron loss (W)</translation>
    </message>
    <message>
        <source>负载电流(A)</source>
        <translation>Load current (A)</translation>
    </message>
    <message>
        <source>温升(℃)</source>
        <translation>Temperature rise (℃)</translation>
    </message>
    <message>
        <source>允许最大线径(mm)</source>
        <translation>Largest wire diameter allowed (mm)</translation>
    </message>
    <message>
        <source>次级 电流密度</source>
        <translation>Secondary current density</translation>
    </message>
    <message>
        <source>初级 电流密度</source>
        <translation>Primary current density</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>次级 S%1</source>
        <translation>Secondary S%1</translation>
    </message>
    <message>
        <source>电压(V)</source>
        <translation>voltage (V)</translation>
    </message>
    <message>
        <source>电流(A)</source>
        <translation>current (A)</translation>
    </message>
    <message>
        <source>并联根数</source>
        <translation>strands in parallel</translation>
    </message>
    <message>
        <source>匝数</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>线径(mm)</source>
        <translation>wire diameter (mm)</translation>
    </message>
    <message>
        <source>阻值(Ω)</source>
        <translation>resistance (Ω)</translation>
    </message>
    <message>
        <source>导线重量(g)</source>
        <translation>wire weight (g)</translation>
    </message>
    <message>
        <source>空载电压(V)</source>
        <translation>no-load voltage (V)</translation>
    </message>
    <message>
        <source>负载电压(V)</source>
        <translation>load voltage (V)</translation>
    </message>
    <message>
        <source>绕组编号</source>
        <translation>winding number</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>EI 型变压器技术数据单(输入空载电压）   Varomel</source>
        <translation>EI Transformer Data Sheet
(no-load input)   Varomel</translation>
    </message>
    <message>
        <source>输出功率(瓦)</source>
        <translation>Output (W)</translation>
    </message>
    <message>
        <source>铁心重量（Kg)</source>
        <translation>Core wt. (kg)</translation>
    </message>
    <message>
        <source>联系人：</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>传真：</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>初级槽满率  K1=</source>
        <translation>Pri. fill K1=</translation>
    </message>
    <message>
        <source>(要求小于0.9)</source>
        <translation>(below 0.9)</translation>
    </message>
    <message>
        <source>次级槽满率 K2=</source>
        <translation>Sec. fill K2=</translation>
    </message>
    <message>
        <source>(要求小于0.85)</source>
        <translation>(below 0.85)</translation>
    </message>
    <message>
        <source>输入初级匝数</source>
        <translation>Pri. turns</translation>
    </message>
    <message>
        <source>铁心尺寸： EI-</source>
        <translation>Core EI-</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>磁通密度：</source>
        <translation>Flux density</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>铜   损：</source>
        <translation>Cu loss:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>工作频率：</source>
        <translation>Freq.:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>空载电流：</source>
        <translation>No-load:</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>实际电压调整率</source>
        <translation>Regulation</translation>
    </message>
    <message>
        <source>铁   损：</source>
        <translation>Fe loss:</translation>
    </message>
    <message>
        <source>负载电流：</source>
        <translation>Load I:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>输入温升：</source>
        <translation>Rise:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>允许最大线径(mm)</source>
        <translation>Max. dia. (mm)</translation>
    </message>
    <message>
        <source>绕组/编号</source>
        <translation>Winding/No.</translation>
    </message>
    <message>
        <source>电压(V)</source>
        <translation>Volts (V)</translation>
    </message>
    <message>
        <source>电流密度</source>
        <translation>A/mm²</translation>
    </message>
    <message>
        <source>并联根数</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>匝   数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>线径(mm)</source>
        <translation>Dia. (mm)</translation>
    </message>
    <message>
        <source>阻值(Ω)</source>
        <translation>R (Ω)</translation>
    </message>
    <message>
        <source>导线重量(g)</source>
        <translation>Wire wt. (g)</translation>
    </message>
    <message>
        <source>初    级</source>
        <translation>P R I</translation>
    </message>
    <message>
        <source>次           级</source>
        <translation>S E C</translation>
    </message>
    <message>
        <source>空载电压 电流(A)</source>
        <translation>No-load V  I (A)</translation>
    </message>
    <message>
        <source>计 算 结 果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>空载电压</source>
        <translation>No-load V</translation>
    </message>
    <message>
        <source>负载电压</source>
        <translation>Load V</translation>
    </message>
    <message>
        <source>这个软件除要输入工频变压器参数外，还要输入实验数据：空载电流、铁损、变压器温升：1.可输入初级圈数也可输入磁通密度2.线径可有三种选择a.直接输入线径b.输入电流密度c.由软件来选择线径3.输入软件中的次级电压是空载电压4.不知道软件该输入多大电流密度，软件能给出一个参考电流密度。</source>
        <translation>Besides the ratings of the transformer, enter three measured values: no-load current, iron loss and temperature rise. 1. Enter the primary turns or the flux density. 2. The wire: enter its diameter, or a current density, or let the program choose it. 3. Secondary voltages are no-load voltages. 4. Not sure of the current density? The program suggests one.</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>清  零</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退  出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>打印模块无法载入 (the printing module cannot be loaded): </source>
        <translation>The printing module cannot be loaded: </translation>
    </message>
    <message>
        <source>没有默认打印机</source>
        <translation>No default printer</translation>
    </message>
    <message>
        <source>无法打开打印机</source>
        <translation>The printer cannot be opened</translation>
    </message>
    <message>
        <source>打印机无法换页</source>
        <translation>The printer cannot start a new page</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>打印机拒绝了打印任务</source>
        <translation>The printer refused the job</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>初级大=0,次级大=1</source>
        <translation>Larger section: primary = 0, secondary = 1</translation>
    </message>
    <message>
        <source>能绕下</source>
        <translation>Fits</translation>
    </message>
    <message>
        <source>绕不下</source>
        <translation>Does not fit</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Cu</translation>
    </message>
    <message>
        <source>铜包铝</source>
        <translation>CCA</translation>
    </message>
    <message>
        <source>铝</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>套装</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>工字</source>
        <translation>Spool</translation>
    </message>
    <message>
        <source>王字</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>要</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>导线种类（初级）</source>
        <translation>Wire (primary)</translation>
    </message>
    <message>
        <source>导线种类（次级）</source>
        <translation>Wire (secondary)</translation>
    </message>
    <message>
        <source>胶心形状</source>
        <translation>Bobbin</translation>
    </message>
    <message>
        <source>数据要否打印</source>
        <translation>Print data</translation>
    </message>
</context>
<context>
    <name>eisheet::AdviserDialog</name>
    <message>
        <source>选铁心</source>
        <translation>Choose a core</translation>
    </message>
    <message>
        <source>只显示能绕下的</source>
        <translation>Only those that fit</translation>
    </message>
    <message>
        <source>能绕下的铁心 (candidates that fit)</source>
        <translation>Candidates that fit</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>总重 total (g)</source>
        <translation>Total (g)</translation>
    </message>
    <message>
        <source>电压调整率 txtU21 (%)</source>
        <translation>Regulation txtU21 (%)</translation>
    </message>
    <message>
        <source>铁心规格 size (mm)</source>
        <translation>Size (mm)</translation>
    </message>
    <message>
        <source>总重 (g)</source>
        <translation>Total weight (g)</translation>
    </message>
    <message>
        <source>电压调整率 (%)</source>
        <translation>Regulation (%)</translation>
    </message>
</context>
<context>
    <name>eisheet::AdviserModel</name>
    <message>
        <source>最轻的能绕下的铁心 (the lightest core that fits)</source>
        <translation>The lightest core that fits</translation>
    </message>
</context>
<context>
    <name>eisheet::Form1</name>
    <message>
        <source>选铁心的模块无法载入 (the core adviser&apos;s module cannot be loaded): </source>
        <translation>The core adviser&apos;s module cannot be loaded: </translation>
    </message>
    <message>
        <source>上次的回答不是数字，请输入数字 0 或 1
(the answer was not a number: enter 0 or 1)</source>
        <translation>The answer was not a number: enter 0 or 1</translation>
    </message>
</context>
<context>
    <name>eisheet::MainWindow</name>
    <message>
        <source>设计文件 (design files) (*.eisheet)</source>
        <translation>Design files (*.eisheet)</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>最近的设计(&amp;R)</source>
        <translation>&amp;Recent designs</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)…</source>
        <translation>Print pre&amp;view…</translation>
    </message>
    <message>
        <source>打印到(&amp;P)…</source>
        <translation>&amp;Print to…</translation>
    </message>
    <message>
        <source>导出 PDF(&amp;E)…</source>
        <translation>&amp;Export PDF…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>选铁心(&amp;C)…</source>
        <translation>Choose a &amp;core…</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>无法加载该语言的翻译 (the translation cannot be loaded)</source>
        <translation>The translation cannot be loaded</translation>
    </message>
    <message>
        <source>打开设计 (open a design)</source>
        <translation>Open a design</translation>
    </message>
    <message>
        <source>无法打开设计文件 (the design file cannot be opened)</source>
        <translation>The design file cannot be opened</translation>
    </message>
    <message>
        <source>另存为 (save as)</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>无法保存设计文件 (the design file cannot be saved)</source>
        <translation>The design file cannot be saved</translation>
    </message>
    <message>
        <source>打印失败 (printing failed): </source>
        <translation>Printing failed: </translation>
    </message>
    <message>
        <source>导出 PDF (export a PDF)</source>
        <translation>Export a PDF</translation>
    </message>
    <message>
        <source>无法导出 PDF (the PDF cannot be written)

"%1": %2</source>
        <translation>The PDF cannot be written

"%1": %2</translation>
    </message>
    <message>
        <source>关于 eisheet</source>
        <translation>About eisheet</translation>
    </message>
    <message>
        <source>eisheet %1
小型电源变压器（EI 铁心）设计数据表
a data sheet for small mains transformers on EI laminations

许可证 (licence): MIT
Qt %2</source>
        <translation>eisheet %1
A data sheet for small mains transformers on EI laminations

Licence: MIT
Qt %2</translation>
    </message>
</context>
</TS>
