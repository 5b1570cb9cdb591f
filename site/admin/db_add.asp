<%@ Class="Brisvane.Class19" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>添加视频</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check(form) {
  if (form.title.value == "") { alert("请输入标题！"); form.title.focus(); return false; }
  if (form.content.value.length > 150) { alert("描述字数超出限制！"); form.content.focus(); return false; }
  if (form.url.value == "") { alert("请输入网址！"); form.url.focus(); return false; }
  if (form.source.value == "") { alert("请输入来源网站！"); form.source.focus(); return false; }
  if (form.source_url.value == "") { alert("请输入来源网站网址！"); form.source_url.focus(); return false; }
  return true;
}
</script>
</head>
<body><% Page.InitFunction2 %><% Page.InitFunction3 %>
<form name="form" method="post" action="db_add_ok.asp" onsubmit="return check(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">采集信息管理 - 添加数据</th></tr>
  <tr>
    <td class="label">标题：</td>
    <td><input type="text" name="title" id="title" size="50" maxlength="50"> *</td>
  </tr>
  <tr>
    <td class="label">描述：</td>
    <td><textarea name="content" id="content" cols="41" rows="5">
</textarea></td>
  </tr>
  <tr>
    <td class="label">网址：</td>
    <td>http://<input type="text" name="url" id="url" size="41" maxlength="255">*</td>
  </tr>
  <tr>
    <td class="label">来源网站：</td>
    <td><input type="text" name="source" id="source" maxlength="25">* http://<input type="text" name="source_url" id="source_url" maxlength="255">*</td>
  </tr>
  <tr><td colspan="2" class="note">描述最多 150 字；各项中的空格及 ' " ( ) ; * + &lt; &gt; [ ] 等字符会被去掉。</td></tr>
  <tr><td colspan="2" class="buttons"><input type="submit" value="确定"> <input type="reset" value="重写"></td></tr>
</table>
</form>
</body>
</html>
