<%@ Class="Brisvane.Class25" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>列表采集网站添加</title>
<link href="css/style.css" rel="stylesheet" type="text/css">
</head>
<body><% Page.InitFunction2 %>
<table width="100%" border="0" cellpadding="5" cellspacing="5">
  <tr>
    <td bgcolor="#7998DF"><font color="#FFFFFF"><b>采集信息管理 - 列表采集网站添加</b></font></td>
  </tr>
</table>
<table width="100%" height="100%" border="0" cellspacing="5" bgcolor="#FFFFFF">
  <tr>
    <td valign="top">
<script type="text/javascript">
function check() {
  if (document.form.web.value == "") {
    alert("请输入网站名称！");
    document.form.web.focus();
    return false;
  }
  if (document.form.url.value == "") {
    alert("请输入网站网址！");
    document.form.url.focus();
    return false;
  }
  if (document.form.gather_url.value == "") {
    alert("请输入采集网址！");
    document.form.gather_url.focus();
    return false;
  }
  if (document.form.next_page.value == "") {
    alert("请输入翻页进制！");
    document.form.next_page.focus();
    return false;
  }
  if (document.form.error_html.value == "") {
    alert("请输入报错HTML标识！");
    document.form.error_html.focus();
    return false;
  }
  if (document.form.cyc_border.value == "") {
    alert("请输入循环标识！");
    document.form.cyc_border.focus();
    return false;
  }
  if (document.form.cyc_border_sn.value == "") {
    alert("请输入循环始数！");
    document.form.cyc_border_sn.focus();
    return false;
  }
  if (document.form.url_start.value == "") {
    alert("请输入网址开始HTML标识！");
    document.form.url_start.focus();
    return false;
  }
  if (document.form.url_end.value == "") {
    alert("请输入网址结束HTML标识！");
    document.form.url_end.focus();
    return false;
  }
  if (document.form.title_start.value == "") {
    alert("请输入标题开始HTML标识！");
    document.form.title_start.focus();
    return false;
  }
  if (document.form.title_end.value == "") {
    alert("请输入标题结束HTML标识！");
    document.form.title_end.focus();
    return false;
  }
}
</script>
<form name="form" method="post" action="gather_list_web_add_ok.asp" onSubmit="return check();">
<table width="100%" border="0" cellspacing="0" cellpadding="3">
  <tr>
    <td width="65">网站名称：</td>
    <td><input type="text" name="web" id="web"> *</td>
  </tr>
  <tr>
    <td width="65">网站网址：</td>
    <td><input type="text" name="url" id="url"> *</td>
  </tr>
  <tr>
    <td></td>
    <td>网站主域网址，例如：http://www.example.com/；</td>
  </tr>
  <tr>
    <td width="65">采集网址：</td>
    <td><input type="text" name="gather_url" id="gather_url" size="70"> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>例如：http://www.example.com/search.asp?keyword=[keyword]&amp;page=[page]；</td></tr>
      <tr><td>注：[keyword]表示关键词参数，[page]表示页码参数；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">翻页进制：</td>
    <td><input type="text" name="next_page" id="next_page" value="1" size="5" maxlength="5"> * 注：例如：第一页URL是page=1，第二页URL是page=2就是1进制；</td>
  </tr>
  <tr>
    <td width="65">网页编码：</td>
    <td><select name="charset" id="charset"><option value="utf-8">Unicode(UTF-8)</option><option value="gb2312" selected>简体中文(GB2312)</option><option value="big5">繁体中文(Big5)</option><option value="iso-8859-1">西欧</option></select></td>
  </tr>
  <tr>
    <td width="65">报错标识：</td>
    <td><textarea name="error_html" id="error_html" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、找不到数据报错HTML代码标识；</td></tr>
      <tr><td>2、找不到数据才会出现的独特HTML标识； </td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">循环标识：</td>
    <td><textarea name="cyc_border" id="cyc_border" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、每一条采集信息之间的循环HTML代码标识，循环标识必须在采集信息以上的HTML代码标识；</td></tr>
      <tr><td>2、每一条采集信息以上必须包含的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">循环始数：</td>
    <td><input type="text" name="cyc_border_sn" id="cyc_border_sn" value="1" size="5" maxlength="5"> * 注：循环项目起始数值，通常是0或1，不是全部网站都使用此数值，默认是1；</td>
  </tr>
  <tr>
    <td width="65">图片开始：</td>
    <td><textarea name="image_start" id="image_start" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、图片开始HTML代码标识； </td></tr>
      <tr><td>2、在循环标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">图片结束：</td>
    <td><textarea name="image_end" id="image_end" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、图片结束HTML代码标识； </td></tr>
      <tr><td>2、在图片开始标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">网址开始：</td>
    <td><textarea name="url_start" id="url_start" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、网址开始HTML代码标识； </td></tr>
      <tr><td>2、在图片结束以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">网址结束：</td>
    <td><textarea name="url_end" id="url_end" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、网址结束HTML代码标识； </td></tr>
      <tr><td>2、在网址开始标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">网址过滤：</td>
    <td><textarea name="url_filtration" id="url_filtration" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、过滤采集网址中的HTML代码标识；</td></tr>
      <tr><td>2、每一个过滤的HTML代码标识使用“,”符号分隔，注意“,”是小写；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">虚拟路径：</td>
    <td><input type="text" name="v_url" id="v_url" size="60"></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>当采集目标网址为虚拟路径，例如：html/1000.html，</td></tr>
      <tr><td>在此项目填写前端网址，例如：http://www.example.com/；</td></tr>
      <tr><td>填写后采集网址为绝对路径：http://www.example.com/html/1000.html；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">标题开始：</td>
    <td><textarea name="title_start" id="title_start" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、标题开始HTML代码标识； </td></tr>
      <tr><td>2、在网址结束标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">标题结束：</td>
    <td><textarea name="title_end" id="title_end" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、标题结束HTML代码标识； </td></tr>
      <tr><td>2、在标题开始标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">标题过滤：</td>
    <td><textarea name="title_filtration" id="title_filtration" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、过滤采集标题中的HTML代码标识；</td></tr>
      <tr><td>2、每一个过滤的HTML代码标识使用“,”符号分隔，注意“,”是小写；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">描述开始：</td>
    <td><textarea name="content_start" id="content_start" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、描述开始HTML代码标识； </td></tr>
      <tr><td>2、在标题结束标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">描述结束：</td>
    <td><textarea name="content_end" id="content_end" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、描述结束HTML代码标识； </td></tr>
      <tr><td>2、在描述开始标识以下的HTML代码标识；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td width="65">描述过滤：</td>
    <td><textarea name="content_filtration" id="content_filtration" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td><table border="0" cellspacing="0" cellpadding="0">
      <tr><td>1、过滤采集描述中的HTML代码标识；</td></tr>
      <tr><td>2、每一个过滤的HTML代码标识使用“,”符号分隔，注意“,”是小写；</td></tr>
    </table></td>
  </tr>
  <tr>
    <td></td>
    <td><input type="submit" name="Submit" value="确定"> <input type="reset" name="Reset" value="重写"></td>
  </tr>
</table>
</form>
    </td>
  </tr>
  <tr>
    <td valign="top"><table border="0" cellspacing="0" cellpadding="2">
      <tr><td>采集网站设置说明：</td></tr>
      <tr><td>1、把采集网页的源代码标识复制到采集规则中；</td></tr>
      <tr><td>2、选择正确的网页编码；</td></tr>
      <tr><td>4、一般情况下开始标识字符字数码必须大于结束标识字符数，否则错误；</td></tr>
    </table></td>
  </tr>
</table>
</body>
</html>
