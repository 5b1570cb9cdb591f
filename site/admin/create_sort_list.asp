<%@ Class="Brisvane.Class56" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>生成二级分类列表页</title>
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
<form name="list" method="get" action="create_sort_two_instruction.asp" onsubmit="return check_chosen(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2"><a href="create_sort.asp" style="color: #fff">生成分类页面</a> &gt;&gt; <% Page.InitFunction4 %></th></tr>
<% Page.InitFunction5 %>
  <tr><td colspan="2" class="buttons"><input type="button" value="全 选" onclick="check_all(this.form, true);"> <input type="button" value="取 消" onclick="check_all(this.form, false);"> <input type="submit" value="生成选中的列表页"></td></tr>
</table>
</form>
</body>
</html>
