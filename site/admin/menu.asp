<%@ Class="Brisvane.Class64" %>
<!--#include file="../Setup.asp"-->
<% Page.Admin_Session = Admin_Session %>
<% Page.InitFunction1 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>管理菜单</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<base target="main">
</head>
<body class="menu">
<dl>
  <dt>常用</dt>
  <dd><a href="desktop.asp">管理首页</a></dd>
  <dt>分类管理</dt>
  <dd><a href="sort_manage.asp">分类管理</a></dd>
  <dt>关键字管理</dt>
  <dd><a href="keyword_manage.asp">关键字列表</a></dd>
  <dt>视频管理</dt>
  <dd><a href="db_list.asp">视频列表</a></dd>
  <dd><a href="db_add.asp">添加视频</a></dd>
  <dd><a href="db_manage.asp">数据清理</a></dd>
  <dt>采集管理</dt>
  <dd><a href="gather_list_web_manage.asp">列表采集规则</a></dd>
  <dd><a href="gather_list_web_add.asp">添加列表规则</a></dd>
  <dd><a href="gather_id_web_manage.asp">ID采集规则</a></dd>
  <dd><a href="gather_id_web_add.asp">添加ID规则</a></dd>
  <dt>生成HTML</dt>
  <dd><a href="create_sort.asp">生成分类页面</a></dd>
  <dd><a href="create_all.asp">生成全部页面</a></dd>
  <dt>帐号</dt>
  <dd><a href="admin.asp">修改帐号</a></dd>
  <dd><a href="login_out.asp" target="_top">退出登录</a></dd>
</dl>
</body>
</html>
