<%@ Class="Brisvane.Class48" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>编号采集网站添加</title>
<link href="css/style.css" rel="stylesheet" type="text/css">
</head>
<body><% Page.InitFunction2 %>
<table width="100%" border="0" cellpadding="5" cellspacing="5">
  <tr>
    <td bgcolor="#7998DF"><font color="#FFFFFF"><b>采集信息管理 - 编号采集网站添加</b></font></td>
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
  if (document.form.error_html.value == "") {
    alert("请输入报错HTML标识！");
    document.form.error_html.focus();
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
<form name="form" method="post" action="gather_id_web_add_ok.asp" onSubmit="return check();">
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
      <tr><td>例如：http://www.example.com/html/[id].html；</td></tr>
      <tr><td>注：[id]表示ID编号参数；</td></tr>
    </table></td>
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
    <td width="65">标题开始：</td>
    <td><textarea name="title_start" id="title_start" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td>标题开始HTML代码标识； </td>
  </tr>
  <tr>
    <td width="65">标题结束：</td>
    <td><textarea name="title_end" id="title_end" cols="50" rows="3">
</textarea> *</td>
  </tr>
  <tr>
    <td></td>
    <td>标题结束HTML代码标识；</td>
  </tr>
  <tr>
    <td width="65">描述开始：</td>
    <td><textarea name="content_start" id="content_start" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td>描述开始HTML代码标识；</td>
  </tr>
  <tr>
    <td width="65">描述结束：</td>
    <td><textarea name="content_end" id="content_end" cols="50" rows="3">
</textarea></td>
  </tr>
  <tr>
    <td></td>
    <td>描述结束HTML代码标识；</td>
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
