<%@ Class="Brisvane.Class7" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>批量添加分类</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check_batch(form) {
  if (form.sort_list.value == "") { alert("请输入分类名称，每行一个！"); form.sort_list.focus(); return false; }
  return true;
}
</script>
</head>
<body><% Page.InitFunction2 %><% Page.InitFunction3 %>
<form name="batch" method="post" action="sort_batch_add_ok.asp" onsubmit="return check_batch(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">批量添加分类</th></tr>
  <tr>
    <td class="label">添加到：</td>
    <td><a href="sort_manage.asp">分类管理</a><% Page.InitFunction4 %></td>
  </tr>
  <tr>
    <td class="label">分类名称：</td>
    <td><textarea name="sort_list" rows="12" cols="40">
</textarea>
      <input type="hidden" name="sort_id" value="<% Page.InitFunction5 %>"></td>
  </tr>
<% Page.InitFunction6 %>
  <tr><td colspan="2" class="note">每行一个分类名称；空行不会添加。名称中的 ' " ( ) ; # % * + &lt; &gt; [ ] 等字符会被去掉。</td></tr>
  <tr><td colspan="2" class="buttons"><input type="submit" value="添 加"> <input type="reset" value="重 填"></td></tr>
</table>
</form>
</body>
</html>
