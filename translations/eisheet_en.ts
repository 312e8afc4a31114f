<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BuildUp</name>
    <message>
        <source>绕组</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>绕组区</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>匝数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>股数</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>外径 mm</source>
        <translation>Overall dia. mm</translation>
    </message>
    <message>
        <source>每层匝数</source>
        <translation>Turns a layer</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>厚度 mm</source>
        <translation>Build mm</translation>
    </message>
    <message>
        <source>长 mm</source>
        <translation>Length mm</translation>
    </message>
    <message>
        <source>深 mm</source>
        <translation>Depth mm</translation>
    </message>
    <message>
        <source>已用深度 mm</source>
        <translation>Depth used mm</translation>
    </message>
    <message>
        <source>按层</source>
        <translation>By layers</translation>
    </message>
    <message>
        <source>初级绕组区</source>
        <translation>Primary&apos;s area</translation>
    </message>
    <message>
        <source>次级绕组区</source>
        <translation>Secondaries&apos; area</translation>
    </message>
    <message>
        <source>按层能绕下</source>
        <translation>Fits by layers</translation>
    </message>
    <message>
        <source>按层绕不下</source>
        <translation>Does not fit by layers</translation>
    </message>
    <message>
        <source>数据单按填充系数 K2 %1：%2</source>
        <translation>The sheet by fill factor, K2 %1: %2</translation>
    </message>
    <message>
        <source>数据单按填充系数 K1 %1，K2 %2：%3</source>
        <translation>The sheet by fill factor, K1 %1, K2 %2: %3</translation>
    </message>
    <message>
        <source>两者不一致</source>
        <translation>the two disagree</translation>
    </message>
    <message>
        <source>%1：%2 匝，每层不足 1 匝，绕不下</source>
        <translation>%1: %2 turns, less than one turn a layer: cannot be wound</translation>
    </message>
    <message>
        <source>%1：%2 匝，%3 层，每层 %4 匝</source>
        <translation>%1: %2 turns, %3 layers, %4 turns a layer</translation>
    </message>
    <message>
        <source>长 %1 mm，已用深度 %2 / %3 mm</source>
        <translation>length %1 mm, depth used %2 of %3 mm</translation>
    </message>
    <message>
        <source>端空 %1 mm，层间绝缘 %2 mm，绕组间绝缘 %3 mm</source>
        <translation>End margin %1 mm, insulation between layers %2 mm, between windings %3 mm</translation>
    </message>
    <message>
        <source>共用绕组区</source>
        <translation>Shared winding area</translation>
    </message>
</context>
<context>
    <name>BuildUpPage</name>
    <message>
        <source>绕组排布</source>
        <translation>Winding build-up</translation>
    </message>
</context>
<context>
    <name>CircuitModel</name>
    <message>
        <source>没有电路模型：表还没有计算。</source>
        <translation>No circuit model: the sheet has not been calculated.</translation>
    </message>
    <message>
        <source>没有电路模型：计算停止了（%1）。</source>
        <translation>No circuit model: the calculation stopped (%1).</translation>
    </message>
    <message>
        <source>没有电路模型：绕不下（%1），表没有负载电压。</source>
        <translation>No circuit model: the windings do not fit (%1), the sheet has no load voltages.</translation>
    </message>
    <message>
        <source>没有电路模型：%1 或它下面的绕组按层绕不下（一层放不下一匝）。</source>
        <translation>No circuit model: %1 or a winding below it cannot be wound in layers (not one turn fits a layer).</translation>
    </message>
    <message>
        <source>没有电路模型：%1 不是正的有限数（%2）。</source>
        <translation>No circuit model: %1 is not a positive finite number (%2).</translation>
    </message>
    <message>
        <source>没有电路模型：%1 的漏感（%2 H）不小于 Lm。</source>
        <translation>No circuit model: the leakage inductance of %1 (%2 H) is not below Lm.</translation>
    </message>
</context>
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
    <name>EngineMessage</name>
    <message>
        <source>文本 “%1” 不是数字</source>
        <translation>a text holds &quot;%1&quot;, which is not a number</translation>
    </message>
    <message>
        <source>%1 中的 “%2” 不是数字</source>
        <translation>%1 holds &quot;%2&quot;, which is not a number</translation>
    </message>
    <message>
        <source>%1 中的 “%2” 超出了计算的范围</source>
        <translation>%1 holds &quot;%2&quot;, a number beyond the range of the calculation</translation>
    </message>
    <message>
        <source>表中没有铁心规格 EI %1</source>
        <translation>the lamination size EI %1 is not one of the table&apos;s sizes</translation>
    </message>
    <message>
        <source>回答 %1 超出了计算的范围</source>
        <translation>the answer %1 is beyond the range of the calculation</translation>
    </message>
    <message>
        <source>分段的问题已取消</source>
        <translation>the section question was cancelled</translation>
    </message>
    <message>
        <source>无法读取：%1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>无法保存：%1</source>
        <translation>cannot be saved: %1</translation>
    </message>
    <message>
        <source>该文件是只读的</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>该文件不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>该路径是文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>无法建立其文件夹：%1</source>
        <translation>its folder cannot be made: %1</translation>
    </message>
    <message>
        <source>是文件夹，不是设计文件</source>
        <translation>is a folder, not a design file</translation>
    </message>
    <message>
        <source>是文件夹</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>大于 %1 KiB</source>
        <translation>larger than %1 KiB</translation>
    </message>
    <message>
        <source>不是 UTF-8（第 %1 字节）</source>
        <translation>not UTF-8 (byte %1)</translation>
    </message>
    <message>
        <source>不是 JSON：数字超出范围</source>
        <translation>not JSON: a number beyond range</translation>
    </message>
    <message>
        <source>不是 JSON：第 %1 字节是 NUL 字节</source>
        <translation>not JSON: a NUL byte at offset %1</translation>
    </message>
    <message>
        <source>不是 JSON：%1</source>
        <translation>not JSON: %1</translation>
    </message>
    <message>
        <source>不是设计文件：嵌套比一张表深</source>
        <translation>not a design file: nested deeper than one sheet</translation>
    </message>
    <message>
        <source>不是设计文件：不是 JSON 对象</source>
        <translation>not a design file: not a JSON object</translation>
    </message>
    <message>
        <source>不是设计文件：%1 出现了两次</source>
        <translation>not a design file: %1 is there twice</translation>
    </message>
    <message>
        <source>不是设计文件：“format” 不是 “%1”</source>
        <translation>not a design file: &quot;format&quot; is not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>不是设计文件：“version” 不是从 1 起的整数</source>
        <translation>not a design file: &quot;version&quot; is not a whole number from 1</translation>
    </message>
    <message>
        <source>由更新的 eisheet 写成（设计版本 %1，本程序读到版本 %2）</source>
        <translation>made by a newer eisheet (design version %1, this one reads %2)</translation>
    </message>
    <message>
        <source>“fields” 不是对象</source>
        <translation>&quot;fields&quot; is not an object</translation>
    </message>
    <message>
        <source>未知的字段 %1</source>
        <translation>unknown field %1</translation>
    </message>
    <message>
        <source>字段 %1 的值不是字符串</source>
        <translation>the value of field %1 is not a string</translation>
    </message>
    <message>
        <source>“options” 不是对象</source>
        <translation>&quot;options&quot; is not an object</translation>
    </message>
    <message>
        <source>未知的框架 %1</source>
        <translation>unknown frame %1</translation>
    </message>
    <message>
        <source>框架 %1 的选项不是字符串</source>
        <translation>the option of frame %1 is not a string</translation>
    </message>
    <message>
        <source>框架 %2 中的选项 %1 未知</source>
        <translation>unknown option %1 in frame %2</translation>
    </message>
    <message>
        <source>选项 %1 不在框架 %2 中</source>
        <translation>option %1 is not in frame %2</translation>
    </message>
    <message>
        <source>“drawn” 不是列表</source>
        <translation>&quot;drawn&quot; is not a list</translation>
    </message>
    <message>
        <source>绘制的第 %1 行不是字符串</source>
        <translation>drawn line %1 is not a string</translation>
    </message>
    <message>
        <source>未知的条目 %1</source>
        <translation>unknown entry %1</translation>
    </message>
    <message>
        <source>此文件或目录不存在</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>权限被拒绝</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>不允许的操作</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>设备中已没有剩余空间</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>只读文件系统</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>是一个目录</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>不是一个目录</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>符号链接的层数过多</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>设备或资源忙</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>没有那个设备或地址</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>&quot;%1&quot;：%2</source>
        <translation>&quot;%1&quot;: %2</translation>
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
    <name>PdfExport</name>
    <message>
        <source>&quot;%1&quot;：无法写入：%2</source>
        <translation>&quot;%1&quot;: cannot be written: %2</translation>
    </message>
    <message>
        <source>标准输出：无法写入：%1</source>
        <translation>standard output: cannot be written: %1</translation>
    </message>
    <message>
        <source>PDF 的页面无法绘制</source>
        <translation>the pages of the PDF cannot be drawn</translation>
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
    <name>SpiceExport</name>
    <message>
        <source>导出 SPICE 模型 (export a SPICE model)</source>
        <translation>Export a SPICE model</translation>
    </message>
    <message>
        <source>SPICE 模型 (SPICE models) (*.lib *.sub *.cir)</source>
        <translation>SPICE models (*.lib *.sub *.cir)</translation>
    </message>
    <message>
        <source>无法导出 SPICE 模型 (the SPICE model cannot be written)</source>
        <translation>The SPICE model cannot be written</translation>
    </message>
</context>
<context>
    <name>eisheet::AdviserCharts</name>
    <message>
        <source>能绕下的铁心：总重与最大调整率</source>
        <translation>Candidates that fit: total weight and worst regulation</translation>
    </message>
    <message>
        <source>估算温升（自然冷却，静止空气）</source>
        <translation>Estimated temperature rise (natural cooling, still air)</translation>
    </message>
    <message>
        <source>总重 (g)</source>
        <translation>Total weight (g)</translation>
    </message>
    <message>
        <source>权衡前沿</source>
        <translation>Trade-off</translation>
    </message>
    <message>
        <source>最大调整率 (%)</source>
        <translation>Worst regulation (%)</translation>
    </message>
    <message>
        <source>温升 (K)</source>
        <translation>Rise (K)</translation>
    </message>
    <message>
        <source>调整率</source>
        <translation>Regulation</translation>
    </message>
    <message>
        <source>温升</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>满足</source>
        <translation>Meets</translation>
    </message>
    <message>
        <source>超限</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>他项超限</source>
        <translation>Other</translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 个铁心高于纵轴顶端，未画出。</source>
        <translation>
            <numerusform>%n more candidate lies above the top of the axis and is not drawn.</numerusform>
            <numerusform>%n more candidates lie above the top of the axis and are not drawn.</numerusform>
        </translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>未满足</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>总损耗（铁损与铜损）与总重</source>
        <translation>Total loss (iron and copper) against weight</translation>
    </message>
    <message>
        <source>损耗</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>总损耗 (W)</source>
        <translation>Total loss (W)</translation>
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
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>正在计算 %1 个铁心…</source>
        <translation>Calculating %1 cores…</translation>
    </message>
    <message>
        <source>★ 最佳：EI-%1 × %2 mm，总重 %3 g，最大调整率 %4 %，温升约 %5 K（%6 个铁心满足限值）</source>
        <translation>★ Best: EI-%1 × %2 mm, total weight %3 g, worst regulation %4 %, rise about %5 K (%6 cores within the limits)</translation>
    </message>
    <message>
        <source>没有能绕下的铁心：放宽限值也无济于事。</source>
        <translation>No core fits: relaxing the limits does not help.</translation>
    </message>
    <message>
        <source>没有铁心满足限值：把调整率上限放宽到 %1 %，或把温升上限放宽到 %2 K。</source>
        <translation>No core is within the limits: relax the regulation limit to %1 %, or the rise limit to %2 K.</translation>
    </message>
    <message>
        <source>没有铁心满足限值：把调整率上限放宽到 %1 %。</source>
        <translation>No core is within the limits: relax the regulation limit to %1 %.</translation>
    </message>
    <message>
        <source>没有铁心满足限值：把温升上限放宽到 %1 K。</source>
        <translation>No core is within the limits: relax the rise limit to %1 K.</translation>
    </message>
    <message>
        <source>没有铁心满足限值：把调整率上限放宽到 %1 %，同时把温升上限放宽到 %2 K。</source>
        <translation>No core is within the limits: relax the regulation limit to %1 % and the rise limit to %2 K together.</translation>
    </message>
    <message>
        <source>应用写入 EI-%1 × %2 mm</source>
        <translation>Apply writes EI-%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1；铁损 %2 W 与空载电流 %3 mA 由本铁心的 %4 W、%5 mA 按铁心重量之比折算。</source>
        <translation>%1; iron loss %2 W and no-load current %3 mA, scaled from the sheet&apos;s own %4 W and %5 mA by the ratio of the core weights.</translation>
    </message>
    <message>
        <source>%1；铁损 %2 W 与空载电流 %3 mA 照原值，未折算（本铁心的规格、叠厚或实测值不能折算）。</source>
        <translation>%1; iron loss %2 W and no-load current %3 mA as entered, not scaled (the sheet&apos;s own size, stack or measured values do not allow it).</translation>
    </message>
    <message>
        <source>调整率上限(&amp;R)</source>
        <translation>&amp;Regulation limit</translation>
    </message>
    <message>
        <source>温升上限(&amp;T)</source>
        <translation>Rise &amp;limit</translation>
    </message>
    <message>
        <source>温升是自然冷却、静止空气中的估算</source>
        <translation>The rise is an estimate for a naturally cooled transformer in still air</translation>
    </message>
    <message>
        <source>每个次级的电压调整率不超过此值</source>
        <translation>The voltage regulation of every secondary at most this</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件无法写入：%1</source>
        <translation>The CSV file cannot be written: %1</translation>
    </message>
    <message>
        <source>空载值(&amp;N)：</source>
        <translation>&amp;No-load values:</translation>
    </message>
    <message>
        <source>按比例换算</source>
        <translation>scaled from the measured values</translation>
    </message>
    <message>
        <source>按钢号 %1</source>
        <translation>from steel %1</translation>
    </message>
    <message>
        <source>铁损与空载电流：由本铁心的实测值按铁心重量之比换算，或按钢号为每个铁心估算（同时选磁通密度与线径）</source>
        <translation>Iron loss and no-load current: scaled from this core's measured values by the ratio of the core weights, or estimated for each core from a steel grade (which also chooses the flux density and the wire)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已取消：只算了 %1 / %2 个铁心。</source>
        <translation>Cancelled: %1 of %2 cores calculated.</translation>
    </message>
    <message>
        <source>%1，B %2 T，J %3 A/mm²，温升 %4 K；铁损 %5 W 与空载电流 %6 mA 按钢号 %7 估算。</source>
        <translation>%1, B %2 T, J %3 A/mm², rise %4 K; iron loss %5 W and no-load current %6 mA estimated from steel %7.</translation>
    </message>
</context>
<context>
    <name>eisheet::AdviserModel</name>
    <message>
        <source>铁心 EI</source>
        <translation>Core EI</translation>
    </message>
    <message>
        <source>叠厚 (mm)</source>
        <translation>Stack (mm)</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>Meets</translation>
    </message>
    <message>
        <source>未达</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>绕线</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>总重 (g)</source>
        <translation>Total weight (g)</translation>
    </message>
    <message>
        <source>调整率 (%)</source>
        <translation>Regulation (%)</translation>
    </message>
    <message>
        <source>温升 (K)</source>
        <translation>Rise (K)</translation>
    </message>
    <message>
        <source>效率 (%)</source>
        <translation>Efficiency (%)</translation>
    </message>
    <message>
        <source>损耗 (W)</source>
        <translation>Loss (W)</translation>
    </message>
    <message>
        <source>铜重 (g)</source>
        <translation>Copper (g)</translation>
    </message>
    <message>
        <source>铁损 Pc (W)</source>
        <translation>Iron loss Pc (W)</translation>
    </message>
    <message>
        <source>空载电流 (mA)</source>
        <translation>No-load current (mA)</translation>
    </message>
    <message>
        <source>已折算</source>
        <translation>Scaled</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>B (T)</source>
        <translation>B (T)</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>I1 (A)</source>
        <translation>I1 (A)</translation>
    </message>
    <message>
        <source>铜损 Pm (W)</source>
        <translation>Copper loss Pm (W)</translation>
    </message>
    <message>
        <source>U2%</source>
        <translation>U2%</translation>
    </message>
    <message>
        <source>铁心重 Gc (kg)</source>
        <translation>Core Gc (kg)</translation>
    </message>
    <message>
        <source>绕不下</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>调整率</source>
        <translation>regulation</translation>
    </message>
    <message>
        <source>温升</source>
        <translation>rise</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>满足限值的最轻的铁心</source>
        <translation>The lightest core within the limits</translation>
    </message>
    <message>
        <source>设计 B (T)</source>
        <translation>Design B (T)</translation>
    </message>
    <message>
        <source>电流密度 J (A/mm²)</source>
        <translation>J (A/mm²)</translation>
    </message>
</context>
<context>
    <name>eisheet::BuildUpDialog</name>
    <message>
        <source>绕组排布</source>
        <translation>Winding build-up</translation>
    </message>
    <message>
        <source>端空(&amp;M)</source>
        <translation>End &amp;margin</translation>
    </message>
    <message>
        <source>层间绝缘(&amp;L)</source>
        <translation>Between &amp;layers</translation>
    </message>
    <message>
        <source>绕组间绝缘(&amp;W)</source>
        <translation>Between &amp;windings</translation>
    </message>
    <message>
        <source>每层两端各留出的长度</source>
        <translation>The length left free at each end of a layer</translation>
    </message>
    <message>
        <source>一个绕组相邻两层之间的绝缘厚度</source>
        <translation>The insulation between two layers of a winding</translation>
    </message>
    <message>
        <source>同一绕组区内相邻两个绕组之间的绝缘厚度</source>
        <translation>The insulation between two windings of one area</translation>
    </message>
</context>
<context>
    <name>eisheet::BuildUpView</name>
    <message>
        <source>尚无计算到填充系数的结果：按“计算”后这里按层画出绕组。</source>
        <translation>No calculation has reached the fill factors yet: after Calculate the windings are drawn here layer by layer.</translation>
    </message>
</context>
<context>
    <name>eisheet::CircuitModelDialog</name>
    <message>
        <source>励磁电感 Lm（初级）</source>
        <translation>Magnetizing inductance Lm (primary)</translation>
    </message>
    <message>
        <source>铁损电阻 Rc</source>
        <translation>Core-loss resistance Rc</translation>
    </message>
    <message>
        <source>无（铁损为 0）</source>
        <translation>none (iron loss 0)</translation>
    </message>
    <message>
        <source>漏感 Lσ %1（折算到初级）</source>
        <translation>Leakage Lσ %1 (referred to the primary)</translation>
    </message>
    <message>
        <source>耦合系数 k %1–%2</source>
        <translation>Coupling k %1–%2</translation>
    </message>
    <message>
        <source>电阻 %1（工作温度）</source>
        <translation>Resistance %1 (working temperature)</translation>
    </message>
    <message>
        <source>电路模型</source>
        <translation>Circuit model</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>复制网表(&amp;C)</source>
        <translation>&amp;Copy netlist</translation>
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
    <name>eisheet::LaminationDialog</name>
    <message>
        <source>铁心表</source>
        <translation>Lamination table</translation>
    </message>
    <message>
        <source>内置的 14 种规格只读；自己的规格可以编辑（双击单元格），尺寸单位 mm。规格即叠片宽度，也是铁心尺寸 EI 里选的数。</source>
        <translation>The 14 built-in sizes are read only; your own sizes can be edited (double-click a cell). Dimensions in mm. The size is the lamination width, the number chosen in Core size EI.</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导入 CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>新的一行：填上规格和各个尺寸。</source>
        <translation>A new row: fill in the size and every dimension.</translation>
    </message>
    <message>
        <source>第 %1 行的副本：填上新的规格。</source>
        <translation>A copy of row %1: fill in its new size.</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>导入 CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>无法导入 (cannot be imported): </source>
        <translation>Cannot be imported: </translation>
    </message>
    <message numerus="yes">
        <source>导入了 %n 行。</source>
        <translation>
            <numerusform>Imported %n row.</numerusform>
            <numerusform>Imported %n rows.</numerusform>
        </translation>
    </message>
    <message>
        <source>无法导出 (cannot be exported): </source>
        <translation>Cannot be exported: </translation>
    </message>
    <message numerus="yes">
        <source>导出了 %n 行。</source>
        <translation>
            <numerusform>Exported %n row.</numerusform>
            <numerusform>Exported %n rows.</numerusform>
        </translation>
    </message>
    <message>
        <source>无法保存铁心表 (the table cannot be saved): </source>
        <translation>The table cannot be saved: </translation>
    </message>
</context>
<context>
    <name>eisheet::LaminationModel</name>
    <message>
        <source>内置</source>
        <translation>built-in</translation>
    </message>
    <message>
        <source>规格 (mm)</source>
        <translation>Size (mm)</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>舌宽</source>
        <translation>Tongue width</translation>
    </message>
    <message>
        <source>窗宽</source>
        <translation>Window width</translation>
    </message>
    <message>
        <source>窗高</source>
        <translation>Window height</translation>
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
        <source>管宽</source>
        <translation>outer width</translation>
    </message>
    <message>
        <source>孔宽</source>
        <translation>hole width</translation>
    </message>
    <message>
        <source>绕线深</source>
        <translation>winding depth</translation>
    </message>
    <message>
        <source>绕线长</source>
        <translation>section length</translation>
    </message>
    <message>
        <source>第二段长</source>
        <translation>second section length</translation>
    </message>
    <message>
        <source>第 %1 行 (规格 %2)</source>
        <translation>Row %1 (size %2)</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>“%1”用了小数逗号，请写作 %2</source>
        <translation>&quot;%1&quot; has a decimal comma; write %2</translation>
    </message>
    <message>
        <source>“%1”不是大于 0 的数</source>
        <translation>&quot;%1&quot; is not a number above 0</translation>
    </message>
    <message>
        <source>%1 是内置的规格</source>
        <translation>%1 is a built-in size</translation>
    </message>
    <message>
        <source>规格 %1 已在第 %2 行</source>
        <translation>size %1 is already row %2</translation>
    </message>
</context>
<context>
    <name>eisheet::LaminationQuestions</name>
    <message>
        <source>删掉了</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>规格 %1 在这个窗口里删掉了，另一个窗口却改了它。保留哪一个？</source>
        <translation>Size %1 was deleted in this window, but another window changed it. Which shall be kept?</translation>
    </message>
    <message>
        <source>规格 %1 在这个窗口里改了，另一个窗口却删掉了它。保留哪一个？</source>
        <translation>Size %1 was changed in this window, but another window deleted it. Which shall be kept?</translation>
    </message>
    <message>
        <source>规格 %1 在这个窗口和另一个窗口里改得不一样。保留哪一个？</source>
        <translation>Size %1 was changed both here and in another window, each in its own way. Which shall be kept?</translation>
    </message>
    <message>
        <source>这个窗口的：%1</source>
        <translation>This window&apos;s: %1</translation>
    </message>
    <message>
        <source>文件里的：%1</source>
        <translation>In the file: %1</translation>
    </message>
    <message>
        <source>用这个窗口的</source>
        <translation>Keep this window&apos;s</translation>
    </message>
    <message>
        <source>用文件里的</source>
        <translation>Keep the file&apos;s</translation>
    </message>
    <message>
        <source>铁心表的文件无法读取，程序不改写它 (the lamination table&apos;s file cannot be read; it is not overwritten)</source>
        <translation>The lamination table&apos;s file cannot be read; it is not overwritten</translation>
    </message>
    <message>
        <source>可以把这张表另存为别的文件，或者用它替换那个文件（那个文件里的规格就没有了）。</source>
        <translation>You can save this table under another name, or replace that file with it (the sizes in that file are then gone).</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>替换那个文件</source>
        <translation>Replace That File</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>"%1"</translation>
    </message>
</context>
<context>
    <name>eisheet::LaminationStore</name>
    <message>
        <source>铁心表正在另一个窗口里保存，请稍后再试 (the lamination table is being saved in another window; try again)</source>
        <translation>The lamination table is being saved in another window; try again</translation>
    </message>
</context>
<context>
    <name>SheetFileDialog</name>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 文件</source>
        <translation>%1 File</translation>
    </message>
</context>
<context>
    <name>eisheet::MainWindow</name>
    <message>
        <source>设计文件 (*.eisheet)</source>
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
        <source>打开设计</source>
        <translation>Open a design</translation>
    </message>
    <message>
        <source>无法打开设计文件 (the design file cannot be opened)</source>
        <translation>The design file cannot be opened</translation>
    </message>
    <message>
        <source>另存为</source>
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
        <source>导出 PDF</source>
        <translation>Export a PDF</translation>
    </message>
    <message>
        <source>无法导出 PDF (the PDF cannot be written)

&quot;%1&quot;: %2</source>
        <translation>The PDF cannot be written

&quot;%1&quot;: %2</translation>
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
    <message>
        <source>绕组排布(&amp;B)…</source>
        <translation>Winding &amp;build-up…</translation>
    </message>
    <message>
        <source>恢复上次的表(&amp;L)</source>
        <translation>Reopen &amp;last sheet</translation>
    </message>
    <message>
        <source>无法恢复上次的表 (the last sheet cannot be reopened)</source>
        <translation>The last sheet cannot be reopened</translation>
    </message>
    <message>
        <source>“%1” 已改动。保存改动吗？</source>
        <translation>&quot;%1&quot; has changed. Save the changes?</translation>
    </message>
    <message>
        <source>不保存，改动就会丢失。</source>
        <translation>If you do not save, the changes are lost.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>铁心表(&amp;L)…</source>
        <translation>&amp;Lamination table…</translation>
    </message>
    <message>
        <source>铁心表无法读取，只用内置的规格 (the lamination table cannot be read; the built-in sizes alone are used)</source>
        <translation>The lamination table cannot be read; the built-in sizes alone are used</translation>
    </message>
    <message>
        <source>铁心表无法保存 (the lamination table cannot be saved)</source>
        <translation>The lamination table cannot be saved</translation>
    </message>
    <message>
        <source>这个设计带着规格 %1 的铁心和胶心尺寸，与铁心表里的不同。用哪一个？</source>
        <translation>This design carries lamination and bobbin dimensions for size %1 that differ from those in your lamination table. Which shall be used?</translation>
    </message>
    <message>
        <source>用设计文件里的</source>
        <translation>Use the design file&apos;s</translation>
    </message>
    <message>
        <source>保留铁心表里的</source>
        <translation>Keep the table&apos;s</translation>
    </message>
    <message>
        <source>文件保持原样，不会被改写；在铁心表里按确定时，可以把表另存为别的文件，或者明确地替换它。</source>
        <translation>The file is left as it is and is not overwritten; OK in the lamination table lets you save the table under another name, or replace the file.</translation>
    </message>
    <message>
        <source>铁心表另存为 (save the lamination table as)</source>
        <translation>Save the Lamination Table As</translation>
    </message>
    <message>
        <source>铁心表 (lamination tables) (*.json)</source>
        <translation>Lamination tables (*.json)</translation>
    </message>
    <message>
        <source>规格 %1 只在这个窗口里用：铁心表的文件无法读取 (size %1 is used in this window only: the lamination table&apos;s file cannot be read)</source>
        <translation>Size %1 is used in this window only: the lamination table&apos;s file cannot be read</translation>
    </message>
    <message>
        <source>导出 SPICE 模型(&amp;M)…</source>
        <translation>Export SPICE &amp;model…</translation>
    </message>
    <message>
        <source>电路模型(&amp;M)…</source>
        <translation>Circuit &amp;model…</translation>
    </message>
    <message>
        <source>开始时钢号表文件无法读取，它仍保持原样。用这些钢号替换它吗？

%1</source>
        <translation>The steel grades file could not be read at the start and is left as it is. Replace it with these grades?

%1</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>钢号表未保存：原文件保持原样。可用“导出…”另存。</source>
        <translation>The steel grades are not saved: the file is left as it is. Export… saves them under another name.</translation>
    </message>
    <message>
        <source>钢号表的模块无法载入：</source>
        <translation>The steel grades' module cannot be loaded: </translation>
    </message>
    <message>
        <source>钢号表无法读取，只用内置的钢号；文件保持原样。</source>
        <translation>The steel grades cannot be read; the built-in grades alone are used, and the file is left as it is.</translation>
    </message>
    <message>
        <source>钢号表(&amp;G)…</source>
        <translation>Steel &amp;grades…</translation>
    </message>
    <message>
        <source>按钢号估算空载值(&amp;E)…</source>
        <translation>No-load values from the st&amp;eel…</translation>
    </message>
    <message>
        <source>EI-%1 × %2，%3&#xa0;V → %4&#xa0;V</source>
        <translation>EI-%1 × %2, %3&#xa0;V → %4&#xa0;V</translation>
    </message>
    <message>
        <source>（无法读取）</source>
        <translation>(cannot be read)</translation>
    </message>
    <message>
        <source>（从未保存）</source>
        <translation>(never saved)</translation>
    </message>
    <message>
        <source>上次结束时有 %1 张表的改动没有保存。恢复吗？</source>
        <translation>Unsaved changes to sheets were left when the program last ended: %1. Recover them?</translation>
    </message>
    <message>
        <source>最新的一张在这个窗口里打开，其余的放进“恢复上次的表”。</source>
        <translation>The newest opens in this window, the others go to “Reopen last sheet”.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard them</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>这张表无法留作上次的表 (the sheet cannot be kept as the last sheet)</source>
        <translation>The sheet cannot be kept as the last sheet</translation>
    </message>
    <message>
        <source>另存为设计文件，或者不保存。</source>
        <translation>Save it as a design file, or discard it.</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>“%1” 在这个窗口打开或保存之后又被写过（也许是另一个窗口）。覆盖它吗？</source>
        <translation>“%1” has been written since this window opened or saved it (perhaps by another window). Overwrite it?</translation>
    </message>
    <message>
        <source>覆盖，那边写进去的内容就会丢失。</source>
        <translation>If you overwrite it, what was written there is lost.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
</context>
<context>
    <name>eisheet::SheetChecksLine</name>
    <message>
        <source>调整率 %1 %</source>
        <translation>regulation %1 %</translation>
    </message>
    <message>
        <source>温升约 %1 K</source>
        <translation>rise ≈ %1 K</translation>
    </message>
    <message>
        <source>效率 %1 %</source>
        <translation>efficiency %1 %</translation>
    </message>
    <message>
        <source>铁损为 0 W；按 %1 约 %2 W</source>
        <translation>iron loss 0 W; %1 gives about %2 W</translation>
    </message>
    <message>
        <source>负载电压低于零</source>
        <translation>load voltage below zero</translation>
    </message>
    <message>
        <source>选铁心…</source>
        <translation>Choose a core…</translation>
    </message>
    <message>
        <source>按选铁心的限值判断：调整率 ≤ %1 %，温升 ≤ %2 K；温升是自然冷却、静止空气中的估算</source>
        <translation>Judged by the core adviser&apos;s limits: regulation ≤ %1 %, rise ≤ %2 K; the rise is an estimate for natural cooling in still air</translation>
    </message>
</context>
<context>
    <name>eisheet::EstimateDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>冲片和接缝使 EI 铁心的损耗高于钢片本身的倍数</source>
        <translation>How many times the steel's own loss an EI stack loses, with its stamping and joints</translation>
    </message>
    <message>
        <source>叠装系数(&amp;B)</source>
        <translation>&amp;Building factor</translation>
    </message>
    <message>
        <source>平均磁路长 (mm)</source>
        <translation>Mean magnetic path (mm)</translation>
    </message>
    <message>
        <source>按钢号估算空载值</source>
        <translation>No-load values from the steel</translation>
    </message>
    <message>
        <source>接缝气隙(&amp;G)</source>
        <translation>Joint &amp;gap</translation>
    </message>
    <message>
        <source>无法估算：%1</source>
        <translation>No estimate: %1</translation>
    </message>
    <message>
        <source>比损耗 (W/kg)</source>
        <translation>Specific loss (W/kg)</translation>
    </message>
    <message>
        <source>磁化电流 (mA)</source>
        <translation>Magnetizing current (mA)</translation>
    </message>
    <message>
        <source>磁场强度有效值 (A/m)</source>
        <translation>Field strength, rms (A/m)</translation>
    </message>
    <message>
        <source>磁通密度峰值 (T)</source>
        <translation>Peak flux density (T)</translation>
    </message>
    <message>
        <source>磁通穿过的两处 E–I 接缝，每处的等效气隙</source>
        <translation>The effective air gap of each of the two E–I joints the flux crosses</translation>
    </message>
    <message>
        <source>空载电流 (mA)</source>
        <translation>No-load current (mA)</translation>
    </message>
    <message>
        <source>钢号(&amp;S)</source>
        <translation>&amp;Steel</translation>
    </message>
    <message>
        <source>铁损 %1 W、空载电流 %2 mA 写入表中，然后计算</source>
        <translation>Writes the iron loss %1 W and the no-load current %2 mA into the sheet, then calculates</translation>
    </message>
    <message>
        <source>铁损 (W)</source>
        <translation>Iron loss (W)</translation>
    </message>
    <message>
        <source>铁损电流 (mA)</source>
        <translation>Iron-loss current (mA)</translation>
    </message>
    <message>
        <source>铁重 (kg)</source>
        <translation>Iron mass (kg)</translation>
    </message>
</context>
<context>
    <name>eisheet::SteelCharts</name>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>比损耗 (W/kg)</source>
        <translation>Specific loss (W/kg)</translation>
    </message>
    <message>
        <source>比损耗</source>
        <translation>Specific loss</translation>
    </message>
    <message>
        <source>比损耗与磁通密度峰值</source>
        <translation>Specific loss against peak flux density</translation>
    </message>
    <message>
        <source>磁化曲线 B(H)</source>
        <translation>Magnetization curve B(H)</translation>
    </message>
    <message>
        <source>磁化曲线</source>
        <translation>Magnetization</translation>
    </message>
    <message>
        <source>磁场强度 H (A/m)</source>
        <translation>Field strength H (A/m)</translation>
    </message>
    <message>
        <source>磁通密度 B (T)</source>
        <translation>Flux density B (T)</translation>
    </message>
    <message>
        <source>磁通密度峰值 (T)</source>
        <translation>Peak flux density (T)</translation>
    </message>
</context>
<context>
    <name>eisheet::SteelGradesDialog</name>
    <message>
        <source>两项公式</source>
        <translation>two-term</translation>
    </message>
    <message>
        <source>内置</source>
        <translation>built-in</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>厚度 (mm)</source>
        <translation>Thickness (mm)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>叠片系数</source>
        <translation>Stacking factor</translation>
    </message>
    <message>
        <source>密度 (kg/m³)</source>
        <translation>Density (kg/m³)</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>导入了 %1 个钢号，替换了 %2 个同名的。</source>
        <translation>Imported %1 grades, replaced %2 of the same name.</translation>
    </message>
    <message>
        <source>导入钢号</source>
        <translation>Import steel grades</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>导出了 %1 个钢号。</source>
        <translation>Exported %1 grades.</translation>
    </message>
    <message>
        <source>导出钢号</source>
        <translation>Export steel grades</translation>
    </message>
    <message>
        <source>损耗数据</source>
        <translation>Loss data</translation>
    </message>
    <message>
        <source>损耗曲线</source>
        <translation>curves</translation>
    </message>
    <message>
        <source>无法导入：%1</source>
        <translation>Cannot import: %1</translation>
    </message>
    <message>
        <source>无法导出：%1</source>
        <translation>Cannot export: %1</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>自有</source>
        <translation>own</translation>
    </message>
    <message>
        <source>钢号</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>钢号文件 (*.json)</source>
        <translation>Steel grade files (*.json)</translation>
    </message>
    <message>
        <source>钢号表</source>
        <translation>Steel grades</translation>
    </message>
    <message>
        <source>钢号表太大，超过 %1 KiB，无法保存。</source>
        <translation>The steel grades are larger than %1 KiB and cannot be saved.</translation>
    </message>
</context>
</TS>
