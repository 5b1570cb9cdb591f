<%@ Class="Brisvane.Class10" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>关键字管理</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function keyword_delete(id) {
  if (confirm("确定要删除这个关键字吗？")) location.href = "keyword_ok.asp?action=del&id=" + id;
}
function check_all(form) {
  for (var i = 0; i < form.elements.length; i++) {
    if (form.elements[i].name == "id") form.elements[i].checked = form.chkall.checked;
  }
}
</script>
</head>
<body><% Page.InitFunction2 %><% Page.InitFunction3 %>
<form name="search" method="get" action="keyword_manage.asp">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>关键字管理</th></tr>
  <tr><td>关键字：<input type="text" name="keyword" size="30" value="<% Page.InitFunction4 %>"> <input type="submit" value="搜 索"> <a href="keyword_manage.asp">全部关键字</a></td></tr>
</table>
</form>
<form name="list" method="get" action="keyword_ok.asp" onsubmit="return confirm('确定要删除选中的关键字吗？');">
<input type="hidden" name="action" value="alldel">
<div class="list"><% Page.InitFunction5 %></div>
<div class="buttons"><input type="checkbox" name="chkall" onclick="check_all(this.form)">全选 <input type="submit" value="删除选中"></div>
</form>
</body>
</html>
