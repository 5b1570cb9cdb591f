<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>[quorvalen]sort[/quorvalen] - [quorvalen]title[/quorvalen]</title>
<style type="text/css">
body { margin: 0; font: 12px/1.8 "SimSun", "宋体", sans-serif; color: #333; background: #fff; }
a { color: #1f4e8c; text-decoration: none; }
a:hover { color: #c00; text-decoration: underline; }
#header { padding: 12px 20px; background: #3d6aa2; color: #fff; }
#header h1 { margin: 0; font-size: 20px; }
#header span { font-size: 14px; }
#main { width: 960px; margin: 12px auto; }
#footer { padding: 10px; text-align: center; color: #999; border-top: 1px solid #e1e7ef; }
</style>
</head>
<body>
<div id="header"><h1>[quorvalen]title[/quorvalen]</h1><span>[quorvalen]sort[/quorvalen] 视频列表（按点击排序）</span></div>
<div id="main">
[quorvalen]db_list[/quorvalen]
</div>
<div id="footer">[quorvalen]title[/quorvalen]</div>
</body>
</html>
