<%@ Class="Brisvane.Class14" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>视频搜索</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function db_delete(id) {
  if (confirm("确定要删除这条记录吗？")) location.href = "db_ok.asp?action=del&id=" + id;
}
function check_all(form) {
  for (var i = 0; i < form.elements.length; i++) {
    if (form.elements[i].name == "id") form.elements[i].checked = form.chkall.checked;
  }
}
function check_search(form) {
  if (form.keyword.value == "") { alert("请输入关键字！"); form.keyword.focus(); return false; }
  return true;
}
</script>
</head>
<body><% Page.InitFunction2 %><% Page.InitFunction3 %>
<form name="search" method="get" action="db_search.asp" onsubmit="return check_search(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>视频搜索</th></tr>
  <tr><td>关键字：<input type="text" name="keyword" size="30" value="<% Page.InitFunction4 %>"> <select name="action"><option value="title">标题</option><option value="content">描述</option><option value="url">网址</option></select> <input type="submit" value="搜 索"> <a href="db_list.asp">全部视频</a></td></tr>
</table>
</form>
<form name="list" method="get" action="db_ok.asp" onsubmit="return confirm('确定要删除选中的记录吗？');">
<input type="hidden" name="action" value="alldel">
<div class="list"><% Page.InitFunction5 %></div>
<div class="buttons"><input type="checkbox" name="chkall" onclick="check_all(this.form)">全选 <input type="submit" value="删除选中"></div>
</form>
</body>
</html>
