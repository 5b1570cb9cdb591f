<%@ Class="Brisvane.Class22" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>生成分类页面</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check_all(form, checked) {
  for (var i = 0; i < form.elements.length; i++) {
    if (form.elements[i].name == "id") form.elements[i].checked = checked;
  }
}
function check_chosen(form) {
  for (var i = 0; i < form.elements.length; i++) {
    if (form.elements[i].name == "id" && form.elements[i].checked) return true;
  }
  alert("请先选择要生成的分类！");
  return false;
}
</script>
</head>
<body><% Page.InitFunction2 %><% Page.InitFunction3 %>
<form name="list" method="get" action="create_sort_one_instruction.asp" onsubmit="return check_chosen(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>生成一级分类页面（点击分类名称生成它的二级分类列表页）</th></tr>
  <tr><td><% Page.InitFunction4 %></td></tr>
  <tr><td class="buttons"><input type="button" value="全 选" onclick="check_all(this.form, true);"> <input type="button" value="取 消" onclick="check_all(this.form, false);"> <input type="submit" value="生成选中分类及其二级分类"> <a href="create_all.asp">生成全部页面</a></td></tr>
</table>
</form>
</body>
</html>
